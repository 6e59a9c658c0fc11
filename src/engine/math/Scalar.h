#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

inline constexpr float Pi = 3.14159265358979323846f;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Like every blend in the engine, clamps `t` to [0, 1].
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two ends, clamped to [0, 1]; 0 when the ends coincide.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Rises from 0 to 1 between the two ends, flat at both.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// Wraps `value` into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

/// Truncates toward zero, saturating at the ends of int; 0 for what is not a number.
int SaturateToInt(double value);

}  // namespace Engine
