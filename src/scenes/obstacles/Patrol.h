// The rounds of the special ball and the stickman.
#pragma once

#include "scenes/level/PiecePlan.h"

namespace Cascade {

/// Reads "points", and keeps clones off the round that goes through them.
std::vector<RoadSpot> ReadPatrol(PiecePlan& plan, float bodyRadius);
std::vector<Ref<Transform>> AddPatrolPoints(SceneObject& root, const RoadLayout& road,
                                            const std::vector<RoadSpot>& spots);

}  // namespace Cascade
