#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::RandomExtensions {

template <std::ranges::random_access_range Range>
void Shuffle(Range& array) {
    // Written out because std::shuffle draws differently in each standard library.
    for (int count = static_cast<int>(std::size(array)); count > 1; --count)
        std::swap(array[Random().Below(count)], array[count - 1]);
}

/// Each component between those of the two, ends included.
inline Vec3 RandomVector(Vec3 from, Vec3 to) {
    return {Random().Range(from.x, to.x), Random().Range(from.y, to.y), Random().Range(from.z, to.z)};
}

inline bool RandomAnswer() {
    return Random().Below(2) == 0;
}

}  // namespace GameAssets::Scripts::RandomExtensions
