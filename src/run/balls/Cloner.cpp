/*
 * Turns one waiting clone into a running ball at its first hit, then bursts new balls out around
 * it. Init ties the cloner to its ball, the hit handler moves that ball from the clones to the
 * run, and the burst keeps reading the ball's position as it rolls on.
 */
#include "run/balls/Cloner.h"

#include "framework/events/GameEvents.h"
#include "framework/game/GameConfigs.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "run/balls/BallContainer.h"
#include "run/balls/BallEvents.h"
#include "run/balls/BallPooling.h"
#include "run/balls/Burst.h"
#include "run/balls/ShadowController.h"

namespace GameAssets::Scripts::InGame {

void Cloner::Init(Ball& ball) {
    targetBall = ball;
    disposable.Replace(OnBallHit(*this, ball.BaseCollider(),
                                 [this](Ball&, const Collision& collision) { OnCollisionBall(collision); }));
    ShadowController::Instance->Add(ball.FollowTarget());
}

void Cloner::OnCollisionBall(const Collision& collision) {
    // Comes first so that later hits cannot raise the same clone twice.
    disposable.Dispose();
    Ball& clone = *targetBall;
    clone.Recapture();
    clone.SetType(BallType::Ball);
    ShadowController::Instance->Remove(clone.FollowTarget());
    container->RemoveClone(clone);
    container->AddBall(clone, false);
    container->SetBallValues(clone);
    SpawnBalls(collision.point);
    onCloneRaised->Raise();
}

void Cloner::SpawnBalls(Vec3 point) {
    const int count = upgradeConfigs->Count().GetValue();
    Burst(*this, count, configs->BallSpawnInterval(), [this, point](int index) -> Ball& {
        // Runs at each launch, not at the hit: the position is the ball's current one, while
        // `point` stays where the contact was.
        const Vec3 position = targetBall->transform.Position().WithY(targetBall->GetDownPosition());
        Ball& ball =
            *BallPooling::Instance->Instantiate(targetBall->PrefabName(), position, Random().Rotation());
        const Vec3 center = position + Swing(index) * (point - position);
        ball.Body().AddExplosion(upgradeConfigs->GetClonePowerValue(), center, explosionRadius,
                                 upwardsModifier, forceMode);
        return ball;
    });
}

// Index 0 gives 0.5, the middle of the fan, so no turn. With a spread of 30, index 1 wraps to
// 0.118 and turns about -22.9 degrees, and index 2 wraps to 0.736 for about 14.2.
Quat Cloner::Swing(int index) const {
    // Golden steps fill the fan evenly, however many balls there are.
    constexpr float GoldenFraction = 0.618034f;
    return Quat::Yaw(Lerp(-spread, spread, Repeat(0.5f + index * GoldenFraction, 1)));
}

}  // namespace GameAssets::Scripts::InGame
