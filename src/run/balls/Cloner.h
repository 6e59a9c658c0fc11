#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "run/Links.h"

namespace GameAssets::Scripts::InGame {

/// Watches one waiting clone. When a ball hits it, the clone joins the run and new balls burst out of it.
class Cloner : public Component {
public:
    Ref<GameConfigs> configs;
    Ref<UpgradeConfigs> upgradeConfigs;
    Ref<BallContainer> container;
    Ref<VoidGameEvent> onCloneRaised;
    float explosionRadius = 10;
    float upwardsModifier = 0.1f;
    ForceMode forceMode = ForceMode::Impulse;
    float spread = 0;  ///< Degrees either way by which the balls' launches are turned.

    void Init(Ball& ball);
    Ball& TargetBall() const { return *targetBall; }

private:
    /// Its clone has gone back to the pool, and may come out again as any ball.
    void OnDisable() override { disposable.Dispose(); }

    void OnCollisionBall(const Collision& collision);
    void SpawnBalls(Vec3 point);
    Quat Swing(int index) const;

    Ref<Ball> targetBall;
    Subscription disposable;
};

}  // namespace GameAssets::Scripts::InGame
