/*
 * Lets tests print and compare vectors; IsNear limits the length of the difference, with the
 * tolerance itself included.
 */
#pragma once

#include "engine/math/Vector.h"

#include <gmock/gmock.h>

namespace Engine {

void PrintTo(Vec2 v, std::ostream* out);
void PrintTo(Vec3 v, std::ostream* out);

MATCHER_P2(IsNear, expected, tolerance, "") {
    return (arg - expected).Length() <= tolerance;
}

}  // namespace Engine
