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
    Vec3 ToEye(Vec3 point) const { return DirectionToEye(point - eye.origin); }
    Vec3 DirectionToEye(Vec3 v) const { return {Dot(v, eye.x), Dot(v, eye.y), Dot(v, eye.z)}; }
    /// The direction from a point toward whoever is looking.
    Vec3 ToViewer(Vec3 point) const { return isOrthographic ? -eye.z : (eye.origin - point).Normalized(); }
    /// Pixels from the bottom left, with the distance ahead as z.
    Vec3 ToScreen(Vec3 point) const;
    /// Whether any of a sphere may be in sight.
    bool Sees(Vec3 center, float radius) const;
    /// Whether any of a box, so placed, may be in sight.
    bool Sees(const Bounds& box, const Affine& placement) const;
    /// From the eye's space to clip space, column by column.
    std::array<float, 16> Projection() const;
    /// From the world to clip space, column by column.
    std::array<float, 16> ClipMatrix() const;
};

}  // namespace Engine
