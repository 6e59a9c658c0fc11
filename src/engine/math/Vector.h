// Space is left-handed: x right, y up, z forward. Screen points are pixels from the bottom left.
#pragma once

#include "engine/math/Scalar.h"

namespace Engine {

// A point, offset or size in two dimensions. Products and quotients of two vectors go component by
// component.
struct Vec2 {
    float x = 0, y = 0;

    // Saves the square root where lengths are only compared; the limit must then be squared too.
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // Not a dot product: {2, 3} * {4, 5} is {8, 15}.
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    // The result is finite only where both components of `v` are non-zero.
    constexpr Vec2 operator/(Vec2 v) const { return {x / v.x, y / v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
};

// A point, direction or scale in three dimensions. It is a plain value, and zero unless told
// otherwise.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    // Only declared here, as Vec3 is incomplete inside its own body. The values follow after the
    // struct.
    static const Vec3 Zero, One, Right, Up, Forward;
    static constexpr Vec3 All(float value) { return {value, value, value}; }

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    constexpr Vec3 WithY(float height) const { return {x, height, z}; }

    /// Of length 1; zero for a vector too short (1e-5) to have a direction.
    Vec3 Normalized() const {
        // A NaN length fails the comparison below, so it gives zero as well.
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec3{};
    }

    /// Shortened to `maxLength` if it is longer.
    Vec3 Limited(float maxLength) const {
        // Comparing squares leaves the root for vectors that are really shortened, and keeps a
        // zero vector from being divided by its length. {3, 4, 0} limited to 2 becomes {1.2, 1.6,
        // 0}. `maxLength` must not be negative, as squaring hides the sign and the result would
        // point backwards.
        return LengthSquared() > maxLength * maxLength ? *this / Length() * maxLength : *this;
    }

    // Exact, with no tolerance. That suits a test of Normalized against Zero, because a vector
    // that is too short comes back as exact zeros.
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
};

inline constexpr Vec3 Vec3::Zero{0, 0, 0};
inline constexpr Vec3 Vec3::One{1, 1, 1};
inline constexpr Vec3 Vec3::Right{1, 0, 0};
inline constexpr Vec3 Vec3::Up{0, 1, 0};
inline constexpr Vec3 Vec3::Forward{0, 0, 1};

// The cosine of the angle times both lengths: positive below 90 degrees, zero at a right angle and
// negative beyond.
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Square to both, as long as the sine of the angle times both lengths, and zero for parallel
// vectors. The order sets the sign: Cross(Right, Up) is Forward, and Cross(Up, Right) is its
// opposite.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

// `normal` must have length 1. A direction of {1, -1, 0} against Up has a dot product of -1 and
// leaves as {1, 1, 0}.
constexpr Vec3 Reflect(Vec3 direction, Vec3 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Turns the direction by the fraction `t` of the angle between the two, and blends their lengths.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// An upright rectangle, from its bottom left corner.
struct Rect {
    // A negative width or height leaves a rectangle that contains no point.
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return Min() + Size() / 2; }
    // The left and bottom edges belong to it and the right and top ones do not, so a point on an
    // edge shared by two neighbours is in just one of them.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Max().x && p.y >= y && p.y < Max().y; }
    constexpr bool operator==(const Rect&) const = default;

    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
    /// By `margin` on every side.
    constexpr Rect Grown(float margin) const { return Around(Center(), Size() + Vec2{margin, margin} * 2); }
    /// Of no width or no height where they do not meet.
    constexpr Rect Intersection(Rect other) const {
        // From the larger minimum to the smaller maximum: {0, 0, 4, 4} and {3, 1, 5, 5} meet from
        // {3, 1} to {4, 4}, which is {3, 1, 1, 3}.
        const Vec2 min{std::max(x, other.x), std::max(y, other.y)};
        const Vec2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
    }
};

/// An axis-aligned box.
struct Bounds {
    // Both start at the origin, so a default box already holds that point. To bound other points
    // alone, set both to the first of them before calling Include.
    Vec3 min, max;

    constexpr Vec3 Center() const { return (min + max) / 2; }
    constexpr Vec3 Size() const { return max - min; }

    constexpr void Include(Vec3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
};

}  // namespace Engine
