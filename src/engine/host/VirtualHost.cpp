/*
 * Plays the host's part from plain fields: running a frame moves `now` on, then calls the world,
 * which takes the queued input back through `TakeInput`.
 */
#include "engine/host/VirtualHost.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <utility>

namespace Engine {

void VirtualHost::Resize(Vec2 size) {
    screen.size = size;
    screen.safeArea = {0, 0, size.x, size.y};
}

void VirtualHost::Send(InputEvent event) {
    input.push_back(std::move(event));
}

void VirtualHost::RunFrame(World& world) {
    // A sixtieth of a second, rounded to whole nanoseconds.
    now += std::chrono::nanoseconds(16'666'667);
    world.Frame(Time::FixedDelta);
}

void VirtualHost::RunFrame(World& world, float seconds) {
    now += std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<float>(seconds));
    world.Frame(seconds);
}

std::vector<InputEvent> VirtualHost::TakeInput() {
    // Leaves the queue empty, so an event is delivered once.
    return std::exchange(input, {});
}

}  // namespace Engine
