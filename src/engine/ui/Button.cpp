/*
 * Turns a finger's down and up into a click, unless the press began before a hold had run out.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Button::Hold() {
    heldSince = Time::UnscaledElapsed();
}

bool Button::IsHeld() const {
    return Time::UnscaledElapsed() < heldSince + HoldSeconds;
}

void Button::OnFingerDown(Vec2) {
    downSince = Time::UnscaledElapsed();
    SetPressed(true);
}

void Button::OnFingerUp(bool isOver) {
    SetPressed(false);
    // A hold at 10 s drops a press begun at 10.3 s however late it lifts, and Hold() during a
    // press drops that one.
    if (isOver && downSince >= heldSince + HoldSeconds)
        onClick.Invoke();
}

void Button::SetPressed(bool pressed) {
    if (isPressed == pressed)
        return;
    isPressed = pressed;
    onPressedChanged.Invoke(pressed);
}

void HoldButtonsBelow(SceneObject& root) {
    for (const Ref<Button>& button : root.FindAllBelow<Button>())
        if (button->isHeldWithScreen)
            button->Hold();
}

}  // namespace Engine
