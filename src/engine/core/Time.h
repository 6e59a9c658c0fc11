#pragma once

#include <chrono>
#include <cstdint>

/// The world's clocks. All durations are seconds.
namespace Engine::Time {

inline constexpr float FixedDelta = 1.0f / 60;  ///< One physics step.

/// The scaled length of this frame; inside a physics step, that step's. Zero while paused.
float Delta();
/// The real length of this frame, paused or not.
float UnscaledDelta();
/// Scaled time since the world began.
double Elapsed();
/// Real time since the world began, paused or not.
double UnscaledElapsed();
std::int64_t FrameCount();
/// Whether this frame's count is a multiple of `interval`.
bool IsEveryNthFrame(int interval);

float Scale();
void SetScale(float scale);

/// Holds the game as if the program were in the background: no physics, no tweens and no delayed calls.
/// Frames, input and the unscaled clock go on.
void SetPaused(bool paused);
bool IsPaused();

/// The host's wall clock.
std::chrono::system_clock::time_point Now();

}  // namespace Engine::Time
