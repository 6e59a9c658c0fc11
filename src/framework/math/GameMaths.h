#pragma once

#include "framework/Prelude.h"

#include <optional>

namespace GameAssets::Scripts {

/// A text that should have been a number, or a list of numbers, and is not.
class FormatError : public std::invalid_argument {
public:
    using invalid_argument::invalid_argument;
};

namespace GameMaths {

/// Maps `value` from [a1, b1] onto [a2, b2], never leaving that range; `a2` when the first range is empty.
constexpr float Remap(float a1, float b1, float a2, float b2, float value) {
    return Lerp(a2, b2, InverseLerp(a1, b1, value));
}

/// The nearest multiple of 0.25; a tie goes to the even one.
float QuarterValue(float value);

/// No text reads as 0, and one that is no number throws a `FormatError`. A number too large for a float is
/// infinite.
float GetFloat(std::optional<std::string_view> value);
double GetDouble(std::optional<std::string_view> value);

/// Of the first equal element, or -1.
template <class Range, class T>
int FindIndex(const Range& array, const T& item) {
    const auto found = std::ranges::find(array, item);
    return found == std::end(array) ? -1 : static_cast<int>(found - std::begin(array));
}

/// The angle of `forward` about the x axis, from +y toward +z, less `offset`. Degrees.
float Calc0360(Vec3 forward, float offset);
/// Takes and gives an angle in [0, 360), but limits it as a signed one. `min` wins over `max`.
float ClampAngle(float angle, float min, float max);
/// The ends count, in either order.
bool IsBetweenRange(float thisValue, float value1, float value2);
/// 1 when `targetDir` lies to the right of `fwd`, -1 to the left, 0 in line.
float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);
Vec3 RandomPointInBounds(const Bounds& bounds);

}  // namespace GameMaths
}  // namespace GameAssets::Scripts
