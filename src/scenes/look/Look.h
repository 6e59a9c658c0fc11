#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"

namespace Cascade {

/// The materials that every level shares. The zone in play gives the first three their colours and patterns,
/// which expect texture coordinates in world units: u across the road, and v along it.
struct RoadMaterials {
    RoadMaterials();

    std::shared_ptr<Material> ground01, ground02;
    std::shared_ptr<Material> outSide;   ///< Rails, and the sides of the road.
    std::shared_ptr<Material> solidSky;  ///< For the operator to paint.
    std::shared_ptr<Material> aimLine;   ///< A row of dots, for a line `AimLineWidth` wide.
};

inline constexpr float AimLineWidth = 0.5f;

const RoadMaterials& RoadLook();

}  // namespace Cascade
