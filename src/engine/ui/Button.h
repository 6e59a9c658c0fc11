#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// Clicks when a finger that came down on it lifts on it. It draws nothing itself.
///
/// A press is judged by what the button showed as the finger came down. Once what a press would do has
/// changed, or the button's screen has come up by itself, a finger that was already down, or that comes down
/// within `HoldSeconds`, was aimed at something else, and clicks nothing.
class Button : public Control {
public:
    static constexpr float HoldSeconds = 0.4f;  ///< Real time, so that a slowed game holds no longer.

    CallbackList<> onClick;
    CallbackList<bool> onPressedChanged;  ///< For its look.
    /// False for a button that only hurries what its screen is doing: a press meant for something else does
    /// no harm there, so the screen's coming up by itself does not hold it.
    bool isHeldWithScreen = true;

    bool IsPressed() const { return isPressed; }
    /// What a press does has just changed.
    void Hold();
    bool IsHeld() const override;

private:
    void OnDisable() override { SetPressed(false); }
    void OnFingerDown(Vec2) override;
    void OnFingerMove(Vec2, bool isOver) override { SetPressed(isOver); }
    void OnFingerUp(bool isOver) override;
    void SetPressed(bool pressed);

    bool isPressed = false;
    double heldSince = -HoldSeconds;  ///< Of the unscaled clock.
    double downSince = 0;
};

/// Holds every button of a screen, shown or not, except those that are not `isHeldWithScreen`.
void HoldButtonsBelow(SceneObject& root);

}  // namespace Engine
