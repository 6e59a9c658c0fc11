/*
 * Turns the safe area from pixels into anchors, and does so again only when it or the screen size
 * changes.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/core/World.h"

namespace Engine {

void SafeAreaFitter::ApplySafeArea(Rect area) {
    lastSafeArea = area;
    lastScreenSize = CurrentHost().GetScreen().size;
    if (lastScreenSize.x <= 0 || lastScreenSize.y <= 0)
        return;
    // An area from y 100 to 1900 on a screen 2000 high gives 0.05 and 0.95.
    rectTransform->layout.anchorMin = area.Min() / lastScreenSize;
    rectTransform->layout.anchorMax = area.Max() / lastScreenSize;
}

void SafeAreaFitter::Fit() {
    const Screen screen = CurrentHost().GetScreen();
    if (screen.safeArea != lastSafeArea || screen.size != lastScreenSize)
        ApplySafeArea(screen.safeArea);
}

}  // namespace Engine
