// How the two buttons of an offer behave, on every screen that makes one.
#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::UI {

/// Shows the first icon if a rewarded video is available now, and the second if none is.
void ShowVideoIcon(SceneObject& adIcon, SceneObject& loadingIcon);

/// Hides the button that declines, and shows it after the remote delay, so that the offer is seen first.
Tween HoldBackCloseButton(const Object& owner, SceneObject& closeButton, std::function<void()> onShown = {});

}  // namespace GameAssets::Scripts::UI
