#pragma once

#include "engine/math/Quat.h"

#include <cstdint>

namespace Engine {

/// A small generator that gives the same numbers for a seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t Bits();
    /// In [0, 1], both ends included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// In [0, count); 0 when `count` is below 1.
    int Below(int count);
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    Quat Rotation();

private:
    std::uint64_t state;
};

/// The world's generator, seeded by the host. What is only for show keeps a generator of its own, so that
/// looks can change without changing the game.
RandomGenerator& Random();

}  // namespace Engine
