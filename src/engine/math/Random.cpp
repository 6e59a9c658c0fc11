/*
 * Draws repeatable numbers from one 64-bit state. Bits advances the state and scrambles a copy of
 * it, and the other draws are built on Bits, so the number and order of calls decide what later
 * calls return.
 */
#include "engine/math/Random.h"

#include "engine/core/World.h"

namespace Engine {

// SplitMix64.
std::uint64_t RandomGenerator::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    constexpr std::uint64_t Largest = (1 << 24) - 1;  // All that a float can count exactly.
    return static_cast<float>(Bits() & Largest) / Largest;
}

float RandomGenerator::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int RandomGenerator::Below(int count) {
    // A count below 1 returns without drawing, which leaves the sequence where it was.
    return count < 1 ? 0 : static_cast<int>(Bits() % count);
}

Vec3 RandomGenerator::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height and an even angle cover
    // it evenly.
    const float height = Range(-1, 1);
    const float angle = Range(0, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root keeps the centre from crowding:
    // 0.125 becomes a radius of 0.5.
    return direction * std::cbrt(Value());
}

Quat RandomGenerator::Rotation() {
    const float split = Value();
    const float first = Range(0, 2 * Pi);
    const float second = Range(0, 2 * Pi);
    // The squares of a and b add up to 1, so the result has length 1.
    const float a = std::sqrt(1 - split), b = std::sqrt(split);
    return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

RandomGenerator& Random() {
    struct Seeded {
        RandomGenerator generator{CurrentHost().Seed()};
    };
    return World::Local<Seeded>().generator;
}

}  // namespace Engine
