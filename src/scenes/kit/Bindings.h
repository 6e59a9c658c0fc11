// Ties widgets to what happens in the game. Each tie lasts as long as its target.
#pragma once

#include "framework/Prelude.h"

namespace Cascade::Kit {

void ShowOn(CallbackList<>& moment, SceneObject& target);
void HideOn(CallbackList<>& moment, SceneObject& target);

/// The moments at which an object comes into view, and leaves it.
CallbackList<>& OnShown(SceneObject& object);
CallbackList<>& OnHidden(SceneObject& object);

/// A screen that comes up by itself, not at a tap, holds its buttons for a moment: a tap meant for what it
/// replaced must not land on it.
void HoldWhenShownUnasked(SceneObject& screen);

/// For showing state that sends no signal. Both run every frame, also while the game is paused.
void KeepFresh(const Object& target, std::function<void()> refresh);
void ShowWhile(SceneObject& target, std::function<bool()> isWanted);

}  // namespace Cascade::Kit
