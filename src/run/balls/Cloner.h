#pragma once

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

    void Init(Ball& ball);
    Ball& TargetBall() const { return *targetBall; }

private:
    /// Its clone has gone back to the pool, and may come out again as any ball.
    void OnDisable() override { disposable.Dispose(); }

    void OnCollisionBall(Vec3 point);
    void SpawnBalls(Vec3 point);
    /// Where the next ball starts: at the clone, or where it left the road. Born past a set piece's entry, a
    /// ball would sail on through the air.
    Vec3 TrackSource();

    Ref<Ball> targetBall;
    Vec3 source;
    bool hasCloneLeftRoad = false;
    Subscription disposable;
};

}  // namespace GameAssets::Scripts::InGame
