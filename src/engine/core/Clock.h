#pragma once

#include <cstdint>

namespace Engine {

/// What stands behind `Time`. Only the world moves it.
struct Clock {
    /// Begins a frame that really took `seconds`.
    void Tick(float seconds);
    /// How many physics steps this frame owes.
    int TakeSteps();

    float unscaledDelta = 0;
    float delta = 0;
    float scale = 1;
    double elapsed = 0;
    double unscaledElapsed = 0;
    double stepsOwed = 0;
    std::int64_t frameCount = 0;
    bool isPaused = false;
    bool isInPhysicsStep = false;
};

}  // namespace Engine
