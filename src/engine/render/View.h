#pragma once

#include "engine/math/Affine.h"

#include <array>

namespace Engine {

/// What a camera sees of the world at one moment, on a picture of one size.
struct View {
    Affine eye;  ///< Unscaled; it looks along its z.
    Vec2 size;   ///< Pixels.
    /// Half of what is seen, sideways and upward: at a distance of 1, or at any when orthographic.
    Vec2 halfExtent;
    float nearClip = 0, farClip = 0;
    bool isOrthographic = false;

    /// Right of, above and ahead of the eye.
    Vec3 ToEye(Vec3 point) const {
        const Vec3 offset = point - eye.origin;
        return {Dot(offset, eye.x), Dot(offset, eye.y), Dot(offset, eye.z)};
    }

    /// Pixels from the bottom left, with the distance ahead as z.
    Vec3 ToScreen(Vec3 point) const;
    /// Whether any of a sphere may be in sight.
    bool Sees(Vec3 center, float radius) const;
    /// From the world to clip space, column by column.
    std::array<float, 16> ClipMatrix() const;
};

}  // namespace Engine
