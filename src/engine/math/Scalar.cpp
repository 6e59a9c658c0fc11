/*
 * Turns a double into an int, testing for NaN first because clamping does not remove it.
 */
#include "engine/math/Scalar.h"

#include <limits>

namespace Engine {

int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace Engine
