/*
 * Draws one shape up to three times, shadow, then outline, then the image, with Silhouette making
 * the undercoats from the image's own shape.
 */
#include "engine/ui/UiImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Effects.h"

namespace Engine {
namespace {

Rect FitInside(Rect bounds, Vec2 size) {
    // A 200 by 100 picture in 300 by 300 scales by min(1.5, 3) and covers 300 by 150.
    return Rect::Around(bounds.Center(), size * std::min(bounds.width / size.x, bounds.height / size.y));
}

Shape Silhouette(Shape shape, Color color, float swell, Vec2 offset = {}) {
    shape.bounds = Rect::Around(shape.bounds.Center() + offset, shape.bounds.Size()).Grown(swell);
    // Grows with the bounds, so the border stays as wide round the corners. Texture and fill are
    // kept, so an undercoat follows the picture and the share drawn.
    shape.cornerRadius += swell;
    shape.color = color.WithAlpha(color.a * shape.color.a);
    shape.gradient = {};
    return shape;
}

}  // namespace

void UiImage::SetFill(float share) {
    fill = std::isnan(share) ? 0 : Clamp01(share);
}

void UiImage::Paint(Brush& brush) {
    // Without a sprite there is no size to fit.
    if (keepsAspect && !sprite)
        return;
    const Shape shape{.bounds = keepsAspect ? FitInside(brush.Bounds(), sprite->Size()) : brush.Bounds(),
                      .cornerRadius = cornerRadius,
                      .color = color,
                      .gradient = gradient,
                      .texture = sprite.get(),
                      .fillMode = fillMode,
                      .fill = fill};
    const Outline* outline = EffectOn<Outline>(object);
    if (const Shadow* shadow = EffectOn<Shadow>(object))
        brush.Draw(Silhouette(shape, shadow->color, outline ? outline->width : 0, shadow->offset));
    if (outline)
        brush.Draw(Silhouette(shape, outline->color, outline->width));
    brush.Draw(shape);
}

}  // namespace Engine
