#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// Clicks when a finger that came down on it lifts on it. It draws nothing itself.
class Button : public Control {
public:
    CallbackList<> onClick;
    CallbackList<bool> onPressedChanged;  ///< For its look.

    bool IsPressed() const { return isPressed; }

private:
    void OnDisable() override { SetPressed(false); }
    void OnFingerDown(Vec2) override { SetPressed(true); }
    void OnFingerMove(Vec2, bool isOver) override { SetPressed(isOver); }
    void OnFingerUp(bool isOver) override;
    void SetPressed(bool pressed);

    bool isPressed = false;
};

}  // namespace Engine
