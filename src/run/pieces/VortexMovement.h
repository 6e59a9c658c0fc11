#pragma once

#include "run/pieces/HelixRide.h"

namespace GameAssets::Scripts::InGame {

/// Stirs balls down its helix by force, and leaves them free. It does not take over the run. The pull is that
/// of an undamped spring, `power` / 60 per unit of distance, so it wants a bowl around it.
class VortexMovement final : public HelixRide {
public:
    Ref<Collider> baseCollider;

    void OnTriggerBall(Ball& ball) { Board(ball); }

private:
    void Start() override;
    void Drive() override;
    /// Whether the vortex is done with the ball.
    bool CheckMovementComplete(const Ball& ball) const;
};

}  // namespace GameAssets::Scripts::InGame
