/*
 * Tracks the fingers that are down. BeginFrame records where each one stands, Handle then adds,
 * moves or lifts them as events come, and ScreenDelta reads the movement since, so BeginFrame has
 * to run before the frame's events or their movement is lost.
 */
#include "engine/input/Touch.h"

#include "engine/core/World.h"

namespace Engine {

Vec2 TouchInput::ScreenDelta() const {
    Vec2 total;
    int count = 0;
    for (const Finger& finger : fingers) {
        if (!finger.startedOverUi) {
            total += finger.position - finger.lastPosition;
            ++count;
        }
    }
    // With no such finger `total` is still zero, and dividing by `count` would give NaN.
    return count > 0 ? total / count : total;
}

void TouchInput::ClearListeners() {
    onFingerDown.Clear();
    onFingerUp.Clear();
}

float TouchInput::DampenFactor(float strength, float seconds) {
    return strength < 0 ? 1 : 1 - std::exp(-strength * seconds);
}

void TouchInput::BeginFrame(float seconds) {
    for (Finger& finger : fingers) {
        finger.lastPosition = finger.position;
        finger.age += seconds;
        finger.isHeld = finger.age > tapThreshold;
    }
}

void TouchInput::Handle(const FingerEvent& event, bool isOverUi) {
    const auto finger = std::ranges::find(fingers, event.finger, &Finger::id);
    // A second Down for a listed finger only moves it, and a Move or Up for an unknown one does
    // nothing.
    if (finger != fingers.end()) {
        finger->position = event.position;
        if (event.phase == FingerEvent::Phase::Up)
            Lift(finger - fingers.begin());
    } else if (event.phase == FingerEvent::Phase::Down) {
        fingers.push_back({.id = event.finger,
                           .position = event.position,
                           .lastPosition = event.position,
                           .startedOverUi = isOverUi});
        onFingerDown.EmitGuarded(fingers.back());
    }
}

void TouchInput::CancelFingers() {
    // Cleared before the first Lift, so that listeners do not take a cancelled finger for a held
    // one.
    for (Finger& finger : fingers)
        finger.isHeld = false;
    while (!fingers.empty())
        Lift(0);
}

void TouchInput::Lift(std::size_t index) {
    onFingerUp.EmitGuarded(fingers[index]);
    fingers.erase(fingers.begin() + index);
}

TouchInput& Touch() {
    return World::Local<TouchInput>();
}

}  // namespace Engine
