// Meshes, materials and textures are made once in a world, however many scenes and copies use them:
//
//     auto mesh = Cached([] { return MeshBuilder().Torus(1, 0.2f).Build(); });
//     auto post = Cached(height, [&] { return MeshBuilder().Cylinder(0.3f, height).Build(); });
#pragma once

#include "engine/core/World.h"

#include <map>

namespace Engine {

/// What `make` gave the first time that this world came by this line with an equal `key`, which must hold
/// everything that the result depends on.
template <class Key, class Make>
auto Cached(const Key& key, Make make) {
    struct Results : std::map<Key, decltype(make())> {};
    Results& results = World::Local<Results>();
    auto found = results.find(key);
    if (found == results.end())
        found = results.emplace(key, make()).first;
    return found->second;
}

template <class Make>
auto Cached(Make make) {
    static_assert(std::is_empty_v<Make>, "What a recipe captures belongs in a key");
    return Cached(0, make);
}

}  // namespace Engine
