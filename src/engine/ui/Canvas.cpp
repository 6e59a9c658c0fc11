/*
 * Registers each canvas with the UI system, and works out from the screen the one frame that all
 * canvases share.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

float Canvas::Scale() {
    constexpr float Smallest = 1e-3f;  // A minimised window has no size.
    const Vec2 fit = CurrentHost().GetScreen().safeArea.Size() / DesignSize;
    // A safe area of 1080 by 2400 pixels gives min(1, 1.25) = 1, so the design fits both ways.
    return std::max(std::min(fit.x, fit.y), Smallest);
}

UiFrame Canvas::Frame() {
    const float scale = Scale();
    const Vec2 size = CurrentHost().GetScreen().size / scale;
    return {{0, 0, size.x, size.y}, Affine::From({}, {}, {scale, scale, 1})};
}

void Canvas::Awake() {
    std::vector<Ref<Canvas>>& canvases = Ui().canvases;
    std::erase(canvases, nullptr);
    canvases.emplace_back(this);
}

}  // namespace Engine
