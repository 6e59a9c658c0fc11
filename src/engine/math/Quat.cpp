/*
 * Builds rotations from angles, axes and directions, and reads the angles back. The trigonometry
 * of building and blending is left to glm, reached through ToGlm and FromGlm, while EulerAngles
 * works from the rotated axes that Affine gives.
 */
#include "engine/math/Quat.h"

#include "engine/math/Affine.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

// The glm constructor takes w first, where Quat keeps it last.
glm::quat ToGlm(Quat q) {
    return {q.w, q.x, q.y, q.z};
}

Quat FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

float WrappedDegrees(float radians) {
    return Repeat(Degrees(radians), 360);
}

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
    return Yaw(degrees.y) * AngleAxis(degrees.x, Vec3::Right) * AngleAxis(degrees.z, Vec3::Forward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = axis.Normalized();
    return unit == Vec3::Zero ? Identity : FromGlm(glm::angleAxis(Radians(degrees), ToGlm(unit)));
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = forward.Normalized();
    if (z == Vec3::Zero)
        return Identity;
    Vec3 x = Cross(up, z).Normalized();
    // Here `up` is zero or parallel to `forward`, so another is chosen. Straight up takes -z,
    // which gives an x of (1, 0, 0) and so no yaw.
    if (x == Vec3::Zero)
        x = Cross(std::abs(z.y) < 0.9f ? Vec3::Up : Vec3::Forward * -z.y, z).Normalized();
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Cross(z, x)), ToGlm(z))));
}

Vec3 Quat::EulerAngles() const {
    const Affine axes = Affine::From({}, *this);
    // The cosine of the pitch, never negative, so a pitch of 100 comes back as 80 with yaw and
    // roll half a turn further.
    const float level = std::sqrt(axes.z.x * axes.z.x + axes.z.z * axes.z.z);
    const float pitch = WrappedDegrees(std::atan2(-axes.z.y, level));
    // Looking straight up or down, yaw and roll are the same turn; call it yaw.
    if (level < 1e-4f)
        return {pitch, WrappedDegrees(std::atan2(-axes.x.z, axes.x.x)), 0};
    return {pitch, WrappedDegrees(std::atan2(axes.z.x, axes.z.z)),
            WrappedDegrees(std::atan2(axes.x.y, axes.y.y))};
}

Quat Quat::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))));
}

}  // namespace Engine
