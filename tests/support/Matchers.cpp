/*
 * Prints vectors by their components, so that a failed expectation shows readable numbers.
 */
#include "support/Matchers.h"

#include "engine/core/Format.h"

namespace Engine {

void PrintTo(Vec2 v, std::ostream* out) {
    *out << Format("({}, {})", v.x, v.y);
}

void PrintTo(Vec3 v, std::ostream* out) {
    *out << Format("({}, {}, {})", v.x, v.y, v.z);
}

}  // namespace Engine
