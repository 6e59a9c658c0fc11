// What the screens' components link to, declared so that their headers need not include it.
#pragma once

#include "run/Links.h"

namespace Engine {
class Animator;
class Button;
class Camera;
class CanvasGroup;
class ColorPicker;
class Image;
class InputField;
class Label;
class Outline;
class RenderTexture;
class ScrollBar;
class Shadow;
class Texture;
class UiImage;
class UiRect;
struct Material;
}  // namespace Engine

namespace GameAssets::Scripts {
class Catalogue;
class CatalogueItem;
class CostumeValue;
}  // namespace GameAssets::Scripts
