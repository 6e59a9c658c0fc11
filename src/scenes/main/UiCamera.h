#pragma once

#include "framework/Prelude.h"

#include <memory>

namespace Engine {
class Texture;
}

namespace Cascade {

inline constexpr std::size_t PreviewPointCount = 3;  ///< How many balls a skin's preview shows.

/// Adds `UICameraRenderer` and `UIShopPreview`, with their camera and all that it can show.
void AddUiCamera();

/// What the UI camera sees, for a screen to show as the sprite of a square image. It is clear around the
/// model, and clear all over while the camera is off.
std::shared_ptr<Texture> UiCameraPicture();

}  // namespace Cascade
