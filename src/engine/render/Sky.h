#pragma once

#include "engine/render/Material.h"

namespace Engine {

/// What lies behind everything on the screen: a gradient from its material's `skyTop` down to its
/// `skyBottom`. Distant things fade into it. It outlasts scene loads.
struct SkySettings {
    std::shared_ptr<Material> material;  ///< A plain blue day when absent.
    float hazeStart = 60;                ///< Distance from the camera at which things begin to fade,
    float hazeEnd = 150;                 ///< and at which they are gone.
};

SkySettings& Sky();

}  // namespace Engine
