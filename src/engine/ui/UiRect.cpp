/*
 * Works out where a rectangle lies on the screen by walking up its parents whenever it is asked,
 * and stores nothing between calls. Frame finds the parent's frame and FrameWithin places the
 * layout inside it, so a caller going down the tree can pass each frame on and spare the walk. The
 * pivot is at zero in a rectangle's own units.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// The part of the parent that a layout's anchors mark out.
Rect AnchoredPart(const Layout& layout, Rect parent) {
    const Vec2 min = parent.Min() + parent.Size() * layout.anchorMin;
    const Vec2 size = parent.Size() * (layout.anchorMax - layout.anchorMin);
    return {min.x, min.y, size.x, size.y};
}

/// Where the pivot lies, in the parent's units, at position zero.
Vec2 RestingPoint(const Layout& layout, Rect parent) {
    const Rect part = AnchoredPart(layout, parent);
    return part.Min() + part.Size() * layout.pivot;
}

}  // namespace

Vec2 UiFrame::ToScreen(Vec2 point) const {
    const Vec3 onScreen = toScreen.Point({point.x, point.y, 0});
    return {onScreen.x, onScreen.y};
}

Vec2 UiFrame::ToLocal(Vec2 screenPoint) const {
    const Vec3 local = toScreen.Inverse().Point({screenPoint.x, screenPoint.y, 0});
    return {local.x, local.y};
}

bool UiFrame::Contains(Vec2 screenPoint) const {
    // The upright test comes first, as it needs no inverse of the matrix.
    return ScreenBounds().Contains(screenPoint) && bounds.Contains(ToLocal(screenPoint));
}

Rect UiFrame::ScreenBounds() const {
    // Each side adds the reach of both axes: a square of 100 turned by 45 degrees spans 70.7 +
    // 70.7 = 141.4.
    const Vec2 size{std::abs(toScreen.x.x * bounds.width) + std::abs(toScreen.y.x * bounds.height),
                    std::abs(toScreen.x.y * bounds.width) + std::abs(toScreen.y.y * bounds.height)};
    return Rect::Around(ToScreen(bounds.Center()), size);
}

float UiFrame::Scale() const {
    // The root of how much an area grows, so uneven scales are averaged: 2 by 0.5 gives 1.
    return std::sqrt(std::abs(Cross(toScreen.x, toScreen.y).z));
}

UiRect& UiRect::Of(SceneObject& object) {
    UiRect* rect = object.Find<UiRect>();
    return rect ? *rect : object.Add<UiRect>();
}

UiFrame UiRect::Frame() const {
    return FrameWithin(ParentFrame());
}

UiFrame UiRect::FrameWithin(const UiFrame& parent) const {
    // `Inset(10)` in a parent 100 wide gives 100 - 20 = 80, which a centred pivot lays from -40 to
    // 40.
    const Vec2 size = AnchoredPart(layout, parent.bounds).Size() + layout.size;
    const Vec2 min = -size * layout.pivot;
    const Vec2 pivot = RestingPoint(layout, parent.bounds) + layout.position;
    const Vec3 scale = transform.LocalScale();
    return {{min.x, min.y, size.x, size.y},
            parent.toScreen *
                Affine::From({pivot.x, pivot.y, 0}, transform.LocalRotation(), {scale.x, scale.y, 1})};
}

Vec2 UiRect::ScreenPosition() const {
    return Frame().ToScreen({});
}

void UiRect::SetScreenPosition(Vec2 pixels) {
    const UiFrame parent = ParentFrame();
    // Undoes the pivot's sum in FrameWithin, so the two must change together.
    layout.position = parent.ToLocal(pixels) - RestingPoint(layout, parent.bounds);
}

UiFrame UiRect::ParentFrame() const {
    // Stops at an object with a Canvas, this one included, whose sheet ignores the rectangles
    // above it. Objects without a rectangle are passed over.
    for (const Transform* at = &transform; at->Parent() && !at->object.Find<Canvas>(); at = at->Parent())
        if (const UiRect* parent = at->Parent()->object.Find<UiRect>())
            return parent->Frame();
    return Canvas::Frame();
}

}  // namespace Engine
