/*
 * Connects scene objects to signals, to their own showing and hiding, and to the frame loop. Each
 * callback holds its target by reference and is registered under that same target, so the two end
 * together.
 */
#include "scenes/kit/Bindings.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "framework/events/LifecycleRaisers.h"

namespace Cascade::Kit {

void ShowOn(CallbackList<>& moment, SceneObject& target) {
    moment.Add(target, [&target] { target.SetActive(true); });
}

void HideOn(CallbackList<>& moment, SceneObject& target) {
    moment.Add(target, [&target] { target.SetActive(false); });
}

// Each call adds a raiser of its own to the object.
CallbackList<>& OnShown(SceneObject& object) {
    return object.Add<OnEnableRaiser>().onHappened;
}

CallbackList<>& OnHidden(SceneObject& object) {
    return object.Add<OnDisableRaiser>().onHappened;
}

void HoldWhenShownUnasked(SceneObject& screen) {
    OnShown(screen).Add(screen, [&screen] {
        // A press that is just ending means that a tap brought the screen up, so its buttons work
        // at once.
        if (!Ui().IsEndingPress())
            HoldButtonsBelow(screen);
    });
}

void KeepFresh(const Object& target, std::function<void()> refresh) {
    World::Current().everyFrame.Subscribe(target, std::move(refresh));
}

void ShowWhile(SceneObject& target, std::function<bool()> isWanted) {
    // Set once now, or the target could show wrongly until the next frame.
    target.SetActive(isWanted());
    KeepFresh(target, [&target, isWanted] { target.SetActive(isWanted()); });
}

}  // namespace Cascade::Kit
