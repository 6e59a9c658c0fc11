// The world is one whole running game: its clocks, scenes, assets and every system under them. There is one
// at a time, which is what lets game code say `Time::Delta()` or `Random()` without carrying it around. When
// it ends nothing is left, and the next one starts afresh.
#pragma once

#include "engine/host/Host.h"
#include "engine/streams/Stream.h"

#include <memory>
#include <vector>

namespace Engine {

class World {
public:
    explicit World(Host& host);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    /// Runs one frame, all but its drawing. `seconds` is the real time since the last.
    void Frame(float seconds);

    /// The world's one `T`, default-made on first use. This is how a system, or game state that would
    /// otherwise be static, gets to end with the world: after the scenes and assets, latest made first.
    template <class T>
    static T& Local() {
        static T* instance = nullptr;
        if (!instance) [[unlikely]] {
            World& world = Current();
            auto made = std::make_shared<T>();
            instance = made.get();
            world.locals.push_back({std::move(made), [] { instance = nullptr; }});
        }
        return *instance;
    }

    Host& host;
    Subject<> everyFrame;
    Subject<> everyPhysicsStep;
    Subject<bool> focusChanged;  ///< Carries whether the game now has the focus.

private:
    struct LocalSlot {
        std::shared_ptr<void> value;
        void (*forget)();
    };

    void DeliverInput();
    void StepPhysics();

    std::vector<LocalSlot> locals;
};

/// The machine that the current world runs on.
inline Host& CurrentHost() {
    return World::Current().host;
}

}  // namespace Engine
