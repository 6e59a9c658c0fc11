#pragma once

#include "framework/Prelude.h"

#include <unordered_map>
#include <vector>

namespace GameAssets::Scripts::InGame {

/// Pooled copies that each keep one target company, as shadows and costumes do.
class Attachments {
public:
    /// A copy that the target already had is switched off.
    void Add(Transform& target, Transform& copy);
    /// Switches the target's copy off, if it has one.
    void Remove(const Transform& target);

    /// Puts each copy at `offset` from its target, turned by `tilt` and then to the target's yaw.
    void Follow(Vec3 offset, Quat tilt = {}) const;

private:
    struct Pair {
        std::uint64_t targetId;
        Ref<Transform> target;
        Ref<Transform> copy;
    };

    std::vector<Pair> pairs;
    std::unordered_map<std::uint64_t, std::size_t> indexByTarget;
};

}  // namespace GameAssets::Scripts::InGame
