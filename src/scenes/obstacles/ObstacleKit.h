// What several obstacles are built from.
#pragma once

#include "engine/tween/Animator.h"
#include "scenes/level/PiecePlan.h"

namespace Cascade {

/// A soft dark blob on the deck, under an object whose origin is on the deck.
void AddGroundShadow(SceneObject& root, float radius);

/// Keeps turning `part` about one of its own axes, through an animator on `root`.
void Spin(SceneObject& root, Transform& part, Vec3 localAxis, float degreesPerSecond);

/// Reads "points", and keeps clones off the round that goes through them.
std::vector<RoadSpot> ReadPatrol(PiecePlan& plan, float bodyRadius);
std::vector<Ref<Transform>> AddPatrolPoints(SceneObject& root, const RoadLayout& road,
                                            const std::vector<RoadSpot>& spots);

}  // namespace Cascade
