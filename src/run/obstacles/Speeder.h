#pragma once

#include "run/Links.h"
#include "run/obstacles/ObstacleItem.h"

namespace GameAssets::Scripts::InGame {

/// A pad that shoves a ball the way that it faces, and lifts the ball's speed cap for a while; never the same
/// ball twice in a row. Its trigger is on its object.
class Speeder : public ObstacleItem {
public:
    static constexpr float PowerLimit = 1500;
    static constexpr float DurationLimit = 2;

    float power = 1000;       ///< Force for each unit of the ball's speed. It acts for one step.
    float maxPower = 1000;    ///< The most force.
    float powerDuration = 2;  ///< Seconds until the cap is back.

private:
    void Awake() override;

    void Boost(Ball& ball);

    Ref<Ball> lastBall;
};

}  // namespace GameAssets::Scripts::InGame
