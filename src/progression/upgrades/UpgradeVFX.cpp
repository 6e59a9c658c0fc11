/*
 * Turns a bought level into a burst at the camera's rig and, when the remote switch is on and
 * there is a player ball, a cloud of pooled pieces. The three entry points differ in what they
 * launch and how many: they hand Play a count and a callback. Play chooses between the plain and
 * the full effect, runs the callback for each piece and then punches the ball. The pieces start at
 * the ball and go through Fly, whose last step returns them to their pool.
 */
#include "progression/upgrades/UpgradeVFX.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/game/GameConfigs.h"
#include "framework/pool/PoolingSystem.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "progression/Punch.h"
#include "run/balls/Ball.h"
#include "run/balls/BallContainer.h"
#include "run/balls/BallPooling.h"
#include "run/balls/ShadowController.h"
#include "run/camera/Follower.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::Upgrade {
namespace {

constexpr int MostItems = 50;
constexpr int ExtraSmallItems = 5;  ///< Coins and arrows are smaller than balls, so more of them fly.

/// In any direction from `center`, but at its height.
Vec3 PointAround(Vec3 center, float minSpread, float maxSpread) {
    // The direction is drawn in three dimensions and then flattened, so a point can be nearer than
    // the spread: a direction of (0.6, 0.8, 0) at 5 units lands 3 from the centre.
    const Vec3 direction = Random().OnUnitSphere();
    return (center + direction * Random().Range(minSpread, maxSpread)).WithY(center.y);
}

}  // namespace

void UpgradeVFX::PlayCount() {
    Play("BlueUpFX", upgradeConfigs->GetLevel(UpgradeType::Count), [this](const Ball& player) {
        const Vec3 center = player.transform.Position();
        const Vec3 position = PointAround(center, minCountSpread, maxCountSpread);
        MoveBall(*BallPooling::Instance->Instantiate(player.PrefabName(), center), position, center,
                 countTweenDuration);
    });
}

void UpgradeVFX::PlayIncome() {
    PlayItems("UpgradeMoney", upgradeConfigs->GetLevel(UpgradeType::Income), minIncomeSpread, maxIncomeSpread,
              incomeTweenDuration);
}

void UpgradeVFX::PlayDirection() {
    PlayItems("UpgradeDirection", upgradeConfigs->GetLevel(UpgradeType::Direction), minDirectionSpread,
              maxDirectionSpread, directionTweenDuration);
}

void UpgradeVFX::PlayItems(std::string_view itemName, int level, float minSpread, float maxSpread,
                           float duration) {
    // Level 3 launches 8 items. From level 45 on, the limit in Play holds the number at 50.
    Play("GreenUpFX", std::min(level, MostItems) + ExtraSmallItems, [&](const Ball& player) {
        const Vec3 center = player.transform.Position();
        Vec3 position = PointAround(center, minSpread, maxSpread);
        // Replaces the flat height from PointAround, so items also rise: with the default spreads,
        // up to 6.5 units above the ball.
        position.y = Random().Range(center.y, center.y + Random().Range(minSpread, maxSpread));
        if (SceneObject* item =
                PoolingSystem::Instance->InstantiateItem(itemName, center, Random().Rotation()))
            MoveObject(item->transform, position, center, duration);
    });
}

void UpgradeVFX::Play(std::string_view plainFx, int itemCount,
                      const std::function<void(const Ball& player)>& launchItem) {
    // The operator panel can grant a level at a moment when there is no player ball.
    const Ref<Ball> player = ballContainer->GetPlayerBall();
    if (!RemoteValues::DynamicUpgradeFXIsEnabled() || !player) {
        PlayUpFX(plainFx);
        return;
    }
    // Even level 0 launches one piece. The callback runs inside this loop and is not kept, so
    // PlayItems may capture its arguments by reference.
    for (int i = 0; i < std::clamp(itemCount, 1, MostItems); ++i)
        launchItem(*player);
    PlayUpFX("WhiteUpFX");
    PlayPlayerPunchTween();
}

void UpgradeVFX::PlayUpFX(std::string_view fxName) {
    PoolingSystem::Instance->InstantiateItem(fxName, Find<Follower>()->transform.Position(), Quat::Identity);
}

void UpgradeVFX::PlayPlayerPunchTween() {
    Transform& player = ballContainer->GetPlayerBall()->transform;
    tween.Replace(
        Punch{.size = punchPower, .vibrato = 5}.Play(*this, player, punchDuration, configs->BallSize()));
}

void UpgradeVFX::MoveBall(Ball& ball, Vec3 start, Vec3 end, float duration) {
    // The tween alone drives the flight: physics would move a dynamic body as well, and an enabled
    // collider could knock other balls.
    ball.Body().SetKinematic(true);
    ball.BaseCollider().SetEnabled(false);
    ShadowController::Instance->Add(ball.transform);
    Fly(ball.transform, start, end, duration, [ball = Ref<Ball>(ball)] {
        BallPooling::Instance->Destroy(*ball);
        ShadowController::Instance->Remove(ball->transform);
    });
}

void UpgradeVFX::MoveObject(Transform& item, Vec3 start, Vec3 end, float duration) {
    Fly(item, start, end, duration,
        [item = Ref<SceneObject>(item.object)] { PoolingSystem::Instance->DestroyItem(*item, 0); });
}

// Each leg takes half the time, so 0.6 seconds become 0.3 out and 0.3 back. The end is a point
// fixed at launch; a piece does not follow a ball that moves meanwhile.
void UpgradeVFX::Fly(Transform& item, Vec3 start, Vec3 end, float duration, std::function<void()> onArrived) {
    Tweens::Move(*this, item, start, duration / 2)
        .OnComplete([this, item = Ref<Transform>(item), end, duration, onArrived] {
            Tweens::Move(*this, *item, end, duration / 2).OnComplete(onArrived);
        });
}

}  // namespace GameAssets::Scripts::Upgrade
