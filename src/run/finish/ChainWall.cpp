/*
 * Each ball that enters the trigger goes into `balls`, and `UpdateValues` brings the number, the
 * colour and the trigger's depth into line with the new count. The wall opens in two stages:
 * `Break` ends the counting at once, and `Snap` lets the chain fly a moment later. Player input is
 * locked from the first counted ball until the snap.
 */
#include "run/finish/ChainWall.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Text3D.h"
#include "framework/feedback/CameraFeedback.h"
#include "framework/feedback/HapticFeedback.h"
#include "framework/sound/SFXPlayer.h"
#include "run/Layers.h"
#include "run/aiming/MovementController.h"
#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts::InGame {
namespace {

constexpr std::string_view BaseColor = "_BaseColor";
constexpr float GrowthPerBall = 0.15f;
constexpr float SnapDelay = 0.2f;  ///< Seconds from the last count to the snap.
constexpr float TidyDelay = 5;     ///< Seconds for which the broken chain lies there.

}  // namespace

void ChainWall::Start() {
    // One material of the wall's own is shared by all its renderers, so a single `SetColor`
    // recolours the whole chain and no other wall.
    material = renderers.at(0)->OwnMaterial();
    material->SetColor(BaseColor, gradient.Evaluate(0));
    for (const Ref<MeshRenderer>& renderer : renderers)
        renderer->material = material;
    ShowCount();

    if (collider) {
        disposable.Replace(OnBallEnter(*this, *collider, [this](Ball& ball) {
            balls.Add(ball);
            UpdateValues();
        }));
    }
}

void ChainWall::SetChainValues(int value) {
    // A broken wall keeps its last number.
    if (broken)
        return;
    maxCount = value;
    ShowCount();
}

float ChainWall::Fill() const {
    return InverseLerp(0, static_cast<float>(maxCount), static_cast<float>(Count()));
}

void ChainWall::UpdateValues() {
    // Touches by the same lone ball come through here again, so the lock may be requested more
    // than once.
    if (Count() == 1)
        Find<MovementController>()->LockManuelInput();
    ShowCount();
    material->SetColor(BaseColor, gradient.Evaluate(Fill()));
    // Five balls make the trigger 1 + 5 * 0.15 = 1.75 times as deep.
    colliderRoot->SetLocalScale({1, 1, 1 + GrowthPerBall * Count()});
    // The break comes before the event, so that on the last ball listeners already see
    // `IsBroken()` as true. `Finish` relies on this to cancel its countdown without starting
    // another.
    if (Count() == maxCount)
        Break();
    OnChainValueChanged.Emit(*this, maxCount);
}

void ChainWall::ShowCount() {
    // The number shown is what is still missing: 5 asked for and 2 counted reads 3. The 64-bit
    // subtraction cannot overflow.
    countText->text = Format("{0}", std::int64_t{maxCount} - Count());
}

void ChainWall::Break() {
    // Closes the count first. A ball that arrives during the snap delay can then neither change
    // the number nor break the wall a second time.
    disposable.Dispose();
    collider->SetEnabled(false);
    broken = true;
    onBroken.Invoke();
    After(SnapDelay, [this] { Snap(); });
}

void ChainWall::Snap() {
    hapticFeedback->Haptic(HapticTypes::HeavyImpact);
    cameraFeedback->Shake(ShakeTypes::Medium);
    SFXPlayer::Instance->PlayChainBreak();

    // Every link moves to the debris layer, but only the two loose ends get the blast further
    // down.
    for (const Ref<RigidBody>& link : bodies) {
        link->SetFrozen(Freeze::Tilt);
        link->object.SetLayer(Layer::Named(Layers::Debris));
    }
    // The joint lets go of the body before that body's object is destroyed.
    targetJoint->connectedBody = nullptr;
    targetBody->object.Destroy();
    for (const Ref<RigidBody>& end : {leftBody, rightBody})
        end->AddExplosion(explosionForce, explosionPoint->Position(), explosionRadius, upwardsModifier,
                          forceMode);
    onSnapped.Invoke();

    Find<MovementController>()->UnLockManuelInput();
    // Switches off the whole wall, the number included.
    After(TidyDelay, [this] { object.SetActive(false); });
}

}  // namespace GameAssets::Scripts::InGame
