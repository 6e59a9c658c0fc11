#include "engine/core/Clock.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// A frame this close to one physics step counts as exactly that; otherwise timer jitter would give some
/// frames no step and others two, which shows as a stutter.
constexpr float Jitter = 0.004f;
/// After a stall the game goes on from where it was, rather than racing to catch up.
constexpr float LongestFrame = 0.1f;
constexpr int MostStepsPerFrame = 4;

}  // namespace

void Clock::Tick(float seconds) {
    const bool isSteady = std::abs(seconds - Time::FixedDelta) < Jitter;
    unscaledDelta = isSteady ? Time::FixedDelta : std::clamp(seconds, 0.0f, LongestFrame);
    delta = isPaused ? 0 : unscaledDelta * scale;
    elapsed += delta;
    unscaledElapsed += unscaledDelta;
    ++frameCount;
}

int Clock::TakeSteps() {
    constexpr double Rounding = 1e-4;
    stepsOwed += delta / Time::FixedDelta;
    const double steps = std::floor(stepsOwed + Rounding);
    stepsOwed -= steps;
    return static_cast<int>(std::min<double>(steps, MostStepsPerFrame));
}

}  // namespace Engine
