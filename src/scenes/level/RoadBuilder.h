#pragma once

#include "engine/render/MeshBuilder.h"
#include "scenes/level/RoadLayout.h"

namespace Cascade {

inline constexpr float RailWidth = 0.9f;
inline constexpr float RailHeight = 0.6f;  ///< Above the deck.

/// A rail's cross-section for `MeshBuilder::Sweep`, about the point at deck height under its middle.
MeshBuilder::Outline RailProfile();

/// Lays the path, the road pieces that are seen, and the walls and floors. The last two pieces are the
/// finish's.
void BuildRoad(SceneObject& levelRoot, const RoadLayout& road);
/// The centre line, as the run's path follows it.
std::vector<Vec3> CenterLine(const RoadLayout& road);

}  // namespace Cascade
