#include "run/pieces/VortexMovement.h"

#include "engine/physics/RigidBody.h"
#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts::InGame {

void VortexMovement::Start() {
    OnBallEnter(*this, *baseCollider, [this](Ball& ball) { OnTriggerBall(ball); });
}

void VortexMovement::Drive() {
    DriveBalls([](RigidBody& body, Vec3 pull) { body.AddForce(pull); },
               [this](const Ball& ball) { return CheckMovementComplete(ball); });
}

bool VortexMovement::CheckMovementComplete(const Ball& ball) const {
    // One that is back on the road early would be dragged here again by whatever freed it next.
    return percents[ball] >= 1 || !ball.IsFree();
}

}  // namespace GameAssets::Scripts::InGame
