#pragma once

#include "engine/input/Touch.h"
#include "framework/game/GameConfigs.h"

namespace GameAssets::Scripts::InGame {

/// Takes this frame's share out of a movement that the finger has asked for, and gives it.
template <class Movement>
Movement TakeDampened(Movement& pending, const GameConfigs& configs) {
    const float strength = configs.InputSpeed() * configs.InputDampening();
    const Movement share = pending * Clamp01(TouchInput::DampenFactor(strength, Time::Delta()));
    pending -= share;
    return share;
}

}  // namespace GameAssets::Scripts::InGame
