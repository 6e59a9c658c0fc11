#include "engine/ui/Button.h"

namespace Engine {

void Button::OnFingerUp(bool isOver) {
    SetPressed(false);
    if (isOver)
        onClick.Invoke();
}

void Button::SetPressed(bool pressed) {
    if (isPressed == pressed)
        return;
    isPressed = pressed;
    onPressedChanged.Invoke(pressed);
}

}  // namespace Engine
