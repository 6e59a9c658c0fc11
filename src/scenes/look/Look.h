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

inline constexpr float AimLineWidth = 0.56f;
/// Distances from the camera between which the world fades into the sky.
inline constexpr float HazeStart = 48, HazeEnd = 115;

const RoadMaterials& RoadLook();

/// Scatters scenery below and beside a road.
void AddScenery(SceneObject& object, std::span<const Vec3> centerLine, std::uint64_t seed);

}  // namespace Cascade
