#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace Sdk {

/// Delayed calls on the real clock. Unlike the game's, they go on while it is paused and outlive a level.
class Timers : public Engine::Object {
public:
    Timers();

    /// Never calls back inside this call, and not at all once `owner` is gone.
    void After(const Engine::Object& owner, float seconds, std::function<void()> callback);
    /// As soon as the caller has returned to the frame.
    void Soon(const Engine::Object& owner, std::function<void()> callback);

private:
    struct Timer {
        Engine::Ref<const Engine::Object> owner;
        float secondsLeft;
        std::function<void()> callback;
    };

    void Advance();

    std::vector<Timer> timers;
};

}  // namespace Sdk
