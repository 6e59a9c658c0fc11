/*
 * Counts delayed calls down once a frame by unscaled time, and makes those that are due in the
 * order they were added.
 */
#include "sdk/Timers.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <utility>

namespace Sdk {

using namespace Engine;

Timers::Timers() {
    World::Current().everyFrame.Subscribe(*this, [this] { Advance(); });
}

void Timers::After(const Object& owner, float seconds, std::function<void()> callback) {
    timers.push_back({owner, seconds, std::move(callback)});
}

void Timers::Soon(const Object& owner, std::function<void()> callback) {
    After(owner, 0, std::move(callback));
}

void Timers::Advance() {
    std::vector<Timer> due;
    // The list is emptied first and refilled with what still waits. Callbacks run after this loop,
    // so a timer that one adds waits for the next frame.
    for (Timer& timer : std::exchange(timers, {})) {
        timer.secondsLeft -= Time::UnscaledDelta();
        (timer.secondsLeft > 0 ? timers : due).push_back(std::move(timer));
    }
    for (const Timer& timer : due)
        if (timer.owner)
            Faults::Guard(timer.owner, timer.callback);
}

}  // namespace Sdk
