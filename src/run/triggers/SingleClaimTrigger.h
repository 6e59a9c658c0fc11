#pragma once

#include "run/balls/BallList.h"
#include "run/triggers/BallTrigger.h"

#include <utility>

namespace GameAssets::Scripts::InGame {

/// A claim for where balls jostle: one that is knocked out and in again is still paid for only once.
class SingleClaimTrigger final : public MoneyClaimTrigger {
public:
    void OnTriggerBall(Ball& ball) override {
        if (std::exchange(claimedOuting[ball], ball.Outing()) != ball.Outing())
            MoneyClaimTrigger::OnTriggerBall(ball);
    }

private:
    PerBall<int> claimedOuting;
};

}  // namespace GameAssets::Scripts::InGame
