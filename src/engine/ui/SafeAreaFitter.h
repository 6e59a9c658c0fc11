#pragma once

#include "engine/ui/UiRect.h"

namespace Engine {

/// Keeps a rectangle, whose parent covers the screen, on the part that no notch or rounded corner hides.
class SafeAreaFitter : public Component {
public:
    Ref<UiRect> rectTransform;

    /// `area` is in pixels.
    void ApplySafeArea(Rect area);

private:
    void OnEnable() final { Fit(); }
    void Update() final { Fit(); }
    void Fit();

    Rect lastSafeArea;
    Vec2 lastScreenSize;
};

}  // namespace Engine
