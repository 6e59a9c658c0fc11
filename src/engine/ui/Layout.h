#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// Points of a rectangle, as shares of its width and height.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Where a rectangle lies in its parent, in canvas units with y up. By default it fills the parent.
struct Layout {
    Vec2 anchorMin{0, 0}, anchorMax{1, 1};  ///< The part of the parent that it follows; often one point.
    Vec2 position;                          ///< Of its pivot, from the same point of that part.
    Vec2 size;                              ///< Beyond the size of that part.
    Vec2 pivot = Anchor::Center;            ///< What it scales and turns about.
};

/// A rectangle of a fixed size, with its middle at `position` from a point of the parent.
constexpr Layout At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, position, size};
}

constexpr Layout Centered(Vec2 position, Vec2 size) {
    return At(Anchor::Center, position, size);
}

/// The parent, less the margins.
constexpr Layout Inset(Margins m) {
    return {.position = {(m.left - m.right) / 2, (m.bottom - m.top) / 2},
            .size = {-m.left - m.right, -m.top - m.bottom}};
}

constexpr Layout Inset(float margin) {
    return Inset({margin, margin, margin, margin});
}

/// As wide as the parent less `margin` each side, with its middle `y` above the parent's `anchor`.
constexpr Layout Row(Vec2 anchor, float y, float height, float margin = 0) {
    return {{0, anchor.y}, {1, anchor.y}, {0, y}, {-2 * margin, height}};
}

}  // namespace Engine
