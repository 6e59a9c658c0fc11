#pragma once

#include "framework/Prelude.h"

#include <unordered_map>
#include <vector>

namespace Engine {
class RigidBody;
}

namespace GameAssets::Scripts::InGame {

/// Pooled copies that each keep one target company, as shadows and costumes do. They stay level, and turn
/// only with their target's heading.
class Attachments {
public:
    Vec3 offset;  ///< From the target, along the world's axes.
    Quat tilt;    ///< For a target that heads along +z.

    void Add(Transform& target, Transform& copy);
    /// Switches the target's copy off, if it has one.
    void Remove(const Transform& target);
    void Follow();

private:
    struct Pair {
        std::uint64_t targetId;
        Ref<Transform> target;
        Ref<RigidBody> body;  ///< Absent for a target that does not roll.
        Ref<Transform> copy;
        Quat heading;
    };

    void Place(Pair& pair) const;

    std::vector<Pair> pairs;
    std::unordered_map<std::uint64_t, std::size_t> indexByTarget;
};

}  // namespace GameAssets::Scripts::InGame
