/*
 * Drops balls at the start trigger and catches them at the exit, where stragglers are recaptured a
 * second after the latest catch.
 */
#include "run/pieces/Stair.h"

#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts::InGame {

void Stair::Start() {
    constexpr float SweepDelay = 1;
    OnBallEnter(*this, *startCollider, [this](Ball& ball) { Drop(ball); });
    OnBallEnter(*this, *exitCollider, [this](Ball& ball) { Catch(ball, SweepDelay); });
}

}  // namespace GameAssets::Scripts::InGame
