#pragma once

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/host/VirtualHost.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"

#include <optional>

namespace Engine {

/// A test inside an empty world on the virtual clock. A fault that it did not expect fails it.
class WorldTest : public testing::Test {
protected:
    ~WorldTest() override;

    void RunFrames(int count);
    void RunFor(float seconds);

    /// Adds a component to a new object of its own; `wire` sets its links before it wakes.
    template <class T, class Wire = void (*)(T&)>
    T& Spawn(Wire wire = [](T&) {}) {
        const WakeBarrier barrier;
        T& component = SceneObject::Create(std::string(TypeName<T>())).Add<T>();
        wire(component);
        return component;
    }

    LogCapture log;
    VirtualHost host;
    std::optional<World> world{std::in_place, host};
    Object owner;  ///< For the test's own subscriptions and tweens.
    int expectedFaults = 0;
};

}  // namespace Engine
