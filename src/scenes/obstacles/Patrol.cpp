/*
 * Reads a patrol and reserves its route while the level is planned, then makes its points once the
 * root is placed.
 */
#include "scenes/obstacles/Patrol.h"

namespace Cascade {

std::vector<RoadSpot> ReadPatrol(PiecePlan& plan, float bodyRadius) {
    const std::vector<RoadSpot> spots = plan.ReadSpots("points");
    std::vector<RoadSpot> route{plan.spot};
    route.insert(route.end(), spots.begin(), spots.end());
    // The start is only left, never returned to, so the loop closes at the first point.
    if (!spots.empty())
        route.push_back(spots.front());
    plan.KeepClear(std::move(route), bodyRadius);
    return spots;
}

std::vector<Ref<Transform>> AddPatrolPoints(SceneObject& root, const RoadLayout& road,
                                            const std::vector<RoadSpot>& spots) {
    std::vector<Ref<Transform>> points;
    for (const RoadSpot spot : spots)
        points.emplace_back(root.AddChild("Point", root.transform.ToLocal(road.PointAt(spot))).transform);
    // Children of the root, in the order of the spots.
    return points;
}

}  // namespace Cascade
