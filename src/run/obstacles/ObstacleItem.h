#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::InGame {

/// An obstacle that is switched off once the balls are far past it.
class ObstacleItem : public Component {
public:
    /// Its distance along the road, which the culler measures when the level loads.
    float GetPercent() const { return percent; }
    void SetPercent(float value) { percent = value; }

private:
    float percent = 0;
};

}  // namespace GameAssets::Scripts::InGame
