#include "run/balls/Cloner.h"

#include "engine/physics/Collider.h"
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
                                 [this](Ball&, const Collision& hit) { OnCollisionBall(hit.point); }));
    ShadowController::Instance->Add(ball.FollowTarget());
}

void Cloner::OnCollisionBall(Vec3 point) {
    disposable.Dispose();
    Ball& clone = *targetBall;
    clone.Recapture();
    clone.SetType(BallType::Ball);
    ShadowController::Instance->Remove(clone.FollowTarget());
    container->RemoveClone(clone);
    container->AddBall(clone, false);
    container->SetBallValues(clone);
    SpawnBalls(point);
    onCloneRaised->Raise();
}

void Cloner::SpawnBalls(Vec3 point) {
    const int count = upgradeConfigs->Count().GetValue();
    Burst(*this, count, configs->BallSpawnInterval(), [this, point](int index) -> Ball& {
        const Vec3 position = targetBall->transform.Position().WithY(targetBall->GetDownPosition());
        Ball& ball =
            *BallPooling::Instance->Instantiate(targetBall->PrefabName(), position, Random().Rotation());
        const Vec3 center = position + BurstSwing(index) * (point - position);
        ball.Body().AddExplosion(upgradeConfigs->GetClonePowerValue(), center, explosionRadius,
                                 upwardsModifier, forceMode);
        return ball;
    });
}

}  // namespace GameAssets::Scripts::InGame
