#pragma once

#include "engine/math/Quat.h"

namespace Engine {

/// A placement in space: where it takes the three axes and the origin.
struct Affine {
    Vec3 x = Vec3::Right, y = Vec3::Up, z = Vec3::Forward, origin;

    /// Scales, then rotates, then moves.
    static constexpr Affine From(Vec3 position, Quat q = {}, Vec3 scale = Vec3::One) {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        return {Vec3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * scale.x,
                Vec3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * scale.y,
                Vec3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * scale.z, position};
    }

    constexpr Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return origin + Vector(p); }

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Vector(inner.z), Point(inner.origin)};
    }

    /// Whether it turns right hands into left ones.
    constexpr bool IsMirrored() const { return Dot(Cross(x, y), z) < 0; }

    /// What keeps normals square to a surface that this stretches. It does not keep their length.
    constexpr Affine ForNormals() const {
        const float side = IsMirrored() ? -1 : 1;
        return {Cross(y, z) * side, Cross(z, x) * side, Cross(x, y) * side, {}};
    }

    /// A placement squashed flat has no inverse; it gives one that takes every point to the origin.
    Affine Inverse() const;
};

}  // namespace Engine
