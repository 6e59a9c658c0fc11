#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// A rotation; none by default. Angles are degrees, and a positive yaw turns +z toward +x.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quat Identity;

    /// Turns about z, then x, then y.
    static Quat Euler(Vec3 degrees);
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat Yaw(float degrees) { return AngleAxis(degrees, Vec3::Up); }
    /// Points +z along `forward`, with +y as near to `up` as it can be. No rotation for a zero `forward`.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up);

    /// The angles that `Euler` takes, each in [0, 360).
    Vec3 EulerAngles() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    constexpr bool operator==(const Quat&) const = default;

    /// `q` first, then this.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
};

inline constexpr Quat Quat::Identity{};

/// Along the shorter way round.
Quat Slerp(Quat from, Quat to, float t);

}  // namespace Engine
