/*
 * Blends two directions by turning the first about an axis square to both.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quat.h"

namespace Engine {

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 start = from.Normalized(), end = to.Normalized();
    const Vec3 normal = Cross(start, end);
    const float cosine = Dot(start, end);

    Vec3 axis = normal.Normalized();
    // Parallel, or one of them has no direction.
    if (axis == Vec3::Zero) {
        if (cosine >= 0)
            return Lerp(from, to, t);
        // Opposite directions: any way round will do.
        axis = Cross(start, std::abs(start.y) < 0.9f ? Vec3::Up : Vec3::Right);
    }
    // The normal's length is the sine of the angle, so opposite directions give atan2(0, -1),
    // which is 180 degrees.
    const float angle = Degrees(std::atan2(normal.Length(), cosine));
    return Quat::AngleAxis(angle * Clamp01(t), axis) * start * Lerp(from.Length(), to.Length(), t);
}

}  // namespace Engine
