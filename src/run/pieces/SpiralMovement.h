#pragma once

#include "run/pieces/HelixRide.h"
#include "run/pieces/TakeOver.h"

namespace GameAssets::Scripts::InGame {

/// A helix slide. It takes over the run, carries its balls down, and puts them back on the road.
class SpiralMovement final : public HelixRide {
public:
    Ref<HapticFeedback> hapticFeedback;
    Ref<Collider> enterCollider;  ///< A lone ball is not driven until it has left this: keep it thin.
    Ref<Transform> throwPoint;    ///< Faces the way in which a ball is pushed off.
    Ref<VoidGameEvent> onCloneRaised, onGameEnded;

    void OnTriggerBall(Ball& ball);

private:
    void Start() override;
    void Drive() override;
    void CheckMovementComplete(Ball& ball);

    TakeOver takeOver;
};

}  // namespace GameAssets::Scripts::InGame
