#pragma once

#include "run/balls/BallList.h"
#include "run/triggers/BallTrigger.h"

namespace GameAssets::Scripts::InGame {

/// A claim for where balls jostle: one that is knocked out and in again is still paid for only once.
class SingleClaimTrigger final : public MoneyClaimTrigger {
public:
    void OnTriggerBall(Ball& ball) override {
        if (claimed.Add(ball))
            MoneyClaimTrigger::OnTriggerBall(ball);
    }

private:
    BallList claimed;
};

}  // namespace GameAssets::Scripts::InGame
