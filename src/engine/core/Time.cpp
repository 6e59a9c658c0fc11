/*
 * Answers game code's questions about time from the current world's one Clock, which
 * `World::Frame` ticks at the start of a frame and marks while a physics step runs.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/World.h"

namespace Engine::Time {
namespace {

Clock& TheClock() {
    return World::Local<Clock>();
}

}  // namespace

float Delta() {
    return TheClock().isInPhysicsStep ? FixedDelta : TheClock().delta;
}

float UnscaledDelta() {
    return TheClock().unscaledDelta;
}

double Elapsed() {
    return TheClock().elapsed;
}

double UnscaledElapsed() {
    return TheClock().unscaledElapsed;
}

std::int64_t FrameCount() {
    return TheClock().frameCount;
}

bool IsEveryNthFrame(int interval) {
    // The first test also keeps an interval of 0 away from the remainder, which would divide by
    // zero.
    return interval <= 1 || FrameCount() % interval == 0;
}

float Scale() {
    return TheClock().scale;
}

void SetScale(float scale) {
    TheClock().scale = std::max(scale, 0.0f);
}

void SetPaused(bool paused) {
    TheClock().isPaused = paused;
    // Zeroed at once, so that code later in the same frame, outside a physics step, already reads
    // 0 from Delta.
    if (paused)
        TheClock().delta = 0;
}

bool IsPaused() {
    return TheClock().isPaused;
}

std::chrono::system_clock::time_point Now() {
    return CurrentHost().Now();
}

}  // namespace Engine::Time
