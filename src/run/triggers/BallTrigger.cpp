/*
 * Hooks each trigger to its own collider on waking, passing entering balls to OnTriggerBall.
 */
#include "run/triggers/BallTrigger.h"

#include "engine/physics/Collider.h"
#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts::InGame {

void BallTrigger::Awake() {
    OnBallEnter(*this, object.Get<Collider>(), [this](Ball& ball) { OnTriggerBall(ball); });
}

}  // namespace GameAssets::Scripts::InGame
