// Invisible volumes that act on every ball that enters them, each time it does.
#pragma once

#include "run/balls/Ball.h"

namespace GameAssets::Scripts::InGame {

/// Listens to the trigger collider on its own object.
class BallTrigger : public Component {
public:
    virtual void OnTriggerBall(Ball& ball) = 0;

private:
    void Awake() override;
};

/// Lets a ball fall off the road.
class HoleTrigger : public BallTrigger {
public:
    void OnTriggerBall(Ball& ball) override { ball.OnTriggerFree(); }
};

/// Pays for a ball and takes it away.
class MoneyClaimTrigger : public BallTrigger {
public:
    float removeDuration = 2;    ///< Seconds until the ball is taken.
    float priceDuration = 0.5f;  ///< Seconds until it is paid for.

    void OnTriggerBall(Ball& ball) override { ball.OnTriggerMoneyClaim(removeDuration, priceDuration); }
};

/// Takes away a ball that has left the level, which is no failure.
class OutSideTrigger : public BallTrigger {
public:
    void OnTriggerBall(Ball& ball) override { ball.Remove(false); }
};

}  // namespace GameAssets::Scripts::InGame
