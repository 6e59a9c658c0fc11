/*
 * Stateless helpers for rounding, reading numbers, angles and random points. The readers turn an
 * empty result from NumberText into an exception.
 */
#include "framework/math/GameMaths.h"

#include "framework/math/NumberText.h"
#include "framework/math/RandomExtensions.h"

namespace GameAssets::Scripts::GameMaths {

float QuarterValue(float value) {
    const float quarters = value * 4;
    // A tie is rounded by way of its half: 0.625 is 2.5 quarters, halved 1.25, rounded 1, doubled
    // 2, so 0.5.
    const bool isTie = std::abs(quarters - std::trunc(quarters)) == 0.5f;
    // Adding the half in single precision is part of the rule: price lists depend on its rounding.
    return (isTie ? std::round(quarters / 2) * 2 : std::trunc(quarters + std::copysign(0.5f, quarters))) *
           0.25f;
}

float GetFloat(std::optional<std::string_view> value) {
    const std::optional<float> number = NumberText::ParseFloat(value.value_or("0"));
    // "1e39" is too large for ParseFloat but not for ParseDouble, so it gets through here; a text
    // that neither takes throws.
    return number ? *number : static_cast<float>(GetDouble(value));
}

double GetDouble(std::optional<std::string_view> value) {
    const std::optional<double> number = NumberText::ParseDouble(value.value_or("0"));
    // A missing value was read as "0", which parses, so `value` is set whenever this throws.
    if (!number)
        throw FormatError(Format("\"{}\" is not a number", *value));
    return *number;
}

float Calc0360(Vec3 forward, float offset) {
    float angle = Degrees(std::atan2(forward.z, forward.y)) - offset;
    if (angle > 180)
        angle -= 360;
    // With no offset, a `forward` along -z gives -90, which becomes 270.
    return angle < 0 ? angle + 360 : angle;
}

float ClampAngle(float angle, float min, float max) {
    if (angle > 180)
        angle -= 360;
    // With limits -5 and 30, 350 counts as -10, is raised to -5 and returns as 355.
    angle = std::max(std::min(angle, max), min);
    return angle < 0 ? angle + 360 : angle;
}

bool IsBetweenRange(float thisValue, float value1, float value2) {
    return thisValue >= std::min(value1, value2) && thisValue <= std::max(value1, value2);
}

float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    const float side = Dot(Cross(fwd, targetDir), up);
    return static_cast<float>((side > 0) - (side < 0));
}

Vec3 RandomPointInBounds(const Bounds& bounds) {
    return RandomExtensions::RandomVector(bounds.min, bounds.max);
}

}  // namespace GameAssets::Scripts::GameMaths
