#pragma once

#include "run/Links.h"
#include "run/obstacles/ObstacleItem.h"

namespace GameAssets::Scripts::Trap {

/// Knocks a ball back the way it came, but never the same ball twice in a row. Its trigger is on its object.
class BumperTrap : public ObstacleItem {
public:
    float power = 10;     ///< Impulse of the knock-back.
    Ref<Transform> head;  ///< Bounces on a hit.

private:
    void Awake() override;

    void KnockBack(Ball& ball);
    void Bounce();

    Ref<Ball> lastTriggerBall;
    bool isUsed = false;  ///< The bounce is playing.
};

}  // namespace GameAssets::Scripts::Trap
