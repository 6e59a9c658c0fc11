#pragma once

#include "run/balls/BallList.h"
#include "run/obstacles/ObstacleItem.h"

namespace GameAssets::Scripts::InGame {

/// Blows the balls in its wind zone the way that it faces. Once switched off, it never blows again.
class FanObstacle : public ObstacleItem {
public:
    float windForce = 30;
    Ref<Collider> windCollider;

    /// The force on each ball in the zone.
    Vec3 Wind() const;

private:
    void Start() override;
    void OnDisable() override { Dispose(); }

    void OnUpdate();
    void Blow() const;
    void Dispose();

    BallList balls;
    Subscription disposable, enterDisposable, exitDisposable;
};

}  // namespace GameAssets::Scripts::InGame
