#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

/// A value over time: straight between its keys, and level beyond the first and the last.
template <class T>
struct Keyframes {
    struct Key {
        float time;
        T value;
    };

    std::vector<Key> keys;  ///< In ascending time.

    static Keyframes Constant(T value) { return {{{0, value}}}; }
    /// From time 0 to time 1.
    static Keyframes Linear(T from, T to) { return {{{0, from}, {1, to}}}; }

    T Evaluate(float time) const {
        if (keys.empty())
            return {};
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Key &before = keys[i - 1], &after = keys[i];
            if (time < after.time)
                return Lerp(before.value, after.value, InverseLerp(before.time, after.time, time));
        }
        return keys.back().value;
    }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace Engine
