#pragma once

#include "run/balls/Ball.h"

namespace GameAssets::Scripts::InGame {

/// A ball that wears a model of its own, such as a car, which faces where it is going instead of tumbling.
class CustomBall : public Ball {
public:
    Ref<Transform> skin;  ///< A child in the pool; detached while it follows the ball.
    Vec3 skinPositionOffset;
    Vec3 skinRotationOffset;         ///< Degrees, added while it waits as a clone.
    Ref<Transform> rotatiableChild;  ///< Spins about its own x axis.
    float rotateSpeed = 10;          ///< Degrees of spin per unit travelled.

    Transform& Skin() const { return *skin; }
    Transform& FollowTarget() override { return *skin; }

    void UpdateCostumeMove(Quat direction) override;
    void OnRemoved(bool isFail) override;
};

}  // namespace GameAssets::Scripts::InGame
