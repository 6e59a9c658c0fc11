/*
 * A fast enough hit swaps the whole obstacle for its loose pieces, throws them from the point of
 * contact, and later gathers them up again. The pieces are taken out from under the obstacle for
 * their flight, since the obstacle itself is switched off.
 */
#include "run/obstacles/FractureObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/feedback/CameraFeedback.h"
#include "framework/feedback/HapticFeedback.h"
#include "framework/sound/SFXPlayer.h"
#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts {
namespace {

constexpr float MinCrashSpeed = 3;
constexpr float StrengthPerSpeed = 0.1f;
constexpr float TidyUpDelay = 10;

}  // namespace

void FractureObstacle::Awake() {
    OnBallPress(*this, *collider,
                [this](Ball& ball, const Collision& hit) { Crash(hit.point, ball.GetSpeed()); });
}

void FractureObstacle::Crash(Vec3 contactPoint, float ballSpeed) {
    // A hit that is too slow leaves `isUsed` unset, so a later, faster ball can still shatter it.
    if (ballSpeed < MinCrashSpeed || isUsed)
        return;
    isUsed = true;
    renderer->SetEnabled(false);
    body->SetKinematic(true);
    collider->SetEnabled(false);
    object.SetActive(false);

    // A ball at speed 10 gives 10 * 0.1 = 1 times `explosionForce`; the slowest that counts, at 3,
    // gives 0.3 times.
    const float strength = ballSpeed * StrengthPerSpeed * explosionForce;
    for (const Ref<RigidBody>& piece : rigidbodies) {
        // Detached before it is switched on: under a parent that is off, the piece would stay off
        // as well.
        piece->transform.SetParent(nullptr);
        piece->object.SetActive(true);
        piece->AddExplosion(strength, contactPoint, explosionRadius, upwardsModifier, forceMode);
    }
    UseFeedback();
    After(TidyUpDelay, [this] { TidyUp(); });
}

void FractureObstacle::UseFeedback() {
    SFXPlayer::Instance->PlayWoodImpact();
    cameraFeedback->Shake(ShakeTypes::Soft);
    hapticFeedback->Haptic(HapticTypes::MediumImpact);
}

// The pieces go back under the obstacle, so they share its fate again instead of staying loose in
// the scene.
void FractureObstacle::TidyUp() {
    for (const Ref<RigidBody>& piece : rigidbodies) {
        piece->transform.SetParent(&transform);
        piece->object.SetActive(false);
    }
}

}  // namespace GameAssets::Scripts
