#pragma once

#include "engine/input/InputEvent.h"
#include "engine/streams/Stream.h"

#include <span>
#include <vector>

namespace Engine {

struct Finger {
    int id = 0;
    Vec2 position;               ///< Pixels from the bottom left.
    Vec2 lastPosition;           ///< Where it was at the end of the last frame.
    float age = 0;               ///< Real seconds since it came down.
    bool isHeld = false;         ///< Down for longer than a tap.
    bool startedOverUi = false;  ///< It came down on something that takes touches.
};

/// The fingers on the screen, as gestures need them.
class TouchInput {
public:
    float tapThreshold = 0.2f;  ///< Seconds after which a finger counts as held.

    Subject<const Finger&> onFingerDown;
    Subject<const Finger&> onFingerUp;  ///< The lifted finger is still listed while this is delivered.

    /// In the order they came down.
    std::span<const Finger> Fingers() const { return fingers; }
    /// The average movement, since the last frame, of the fingers that began off the interface. Pixels.
    Vec2 ScreenDelta() const;
    /// Drops every finger-down and finger-up listener, whoever added it.
    void ClearListeners();

    /// The share of a pending movement to apply in `seconds`: 1 - e^(-strength * seconds), or all of it for a
    /// negative strength.
    static float DampenFactor(float strength, float seconds);

private:
    friend class World;

    void BeginFrame(float seconds);
    void Handle(const FingerEvent& event, bool isOverUi);
    void CancelFingers();
    void Lift(std::size_t index);

    std::vector<Finger> fingers;
};

TouchInput& Touch();

}  // namespace Engine
