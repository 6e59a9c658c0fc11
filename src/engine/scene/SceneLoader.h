#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {

/// What stands behind `Scenes`: the build's scenes, and the loads that wait for the next frame.
struct SceneLoader {
    struct Recipe {
        std::string name;
        std::function<void()> build;
    };

    struct AdditiveLoad {
        std::size_t index;
        Ref<const Object> owner;
        std::function<void()> onLoaded;
    };

    std::size_t IndexOf(std::string_view name) const;
    /// An exception from building a scene passes to the caller: the game cannot go on without its scene.
    void CarryOutLoads();

    std::vector<Recipe> recipes;
    std::optional<std::size_t> mainLoad;
    std::vector<AdditiveLoad> additiveLoads;
};

}  // namespace Engine
