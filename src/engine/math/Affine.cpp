/*
 * Inverts a placement by the cross products of its axes.
 */
#include "engine/math/Affine.h"

namespace Engine {

Affine Affine::Inverse() const {
    const float volume = Dot(x, Cross(y, z));
    if (std::abs(volume) < 1e-20f)
        return {{}, {}, {}, {}};
    const Vec3 a = Cross(y, z) / volume, b = Cross(z, x) / volume, c = Cross(x, y) / volume;
    Affine inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // Vector reads only the three axes, which are already set here.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace Engine
