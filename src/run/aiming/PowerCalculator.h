#pragma once

#include "run/Links.h"

namespace GameAssets::Scripts::InGame {

/// Lets the drag slide the pull point about, within a disc round the ball.
class PowerCalculator : public Component {
public:
    Ref<GameConfigs> configs;
    Ref<Transform> powerIndicator;  ///< The pull point. Only its local position is written.

    /// One frame's dampened movement.
    void UpdateValues();
    /// Moves it at once, with no dampening.
    void Translate(Vec2 screenDelta);
    /// Back to just behind the ball.
    void ResetValues();
    /// How far it is pulled, from 0 to 1.
    float GetPower() const;

private:
    Vec3 remainingTranslation;
};

}  // namespace GameAssets::Scripts::InGame
