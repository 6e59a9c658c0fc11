/*
 * Gives obstacles a shadow, an endless spin and a patrol route. ReadPatrol works on the plan,
 * before anything is built; AddPatrolPoints later turns the spots it returned into transforms
 * under the finished root.
 */
#include "scenes/obstacles/ObstacleKit.h"

#include "engine/render/Cached.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Cascade {

void AddGroundShadow(SceneObject& root, float radius) {
    // Raised a little, so that it does not flicker against the deck.
    SceneObject& shadow = root.AddChild("Shadow", {0, 0.04f, 0});
    // The plane is 2 across, so the scale is the blob's radius.
    shadow.transform.SetLocalScale(Vec3::All(radius));
    shadow.Add<MeshRenderer>(Cached([] {
                                 return MeshBuilder().Plane({2, 2}).Build();
                             }),
                             Cached([] {
                                 return Material::Make({.color = Color::Hex(0x1B1F4A, 0.45f),
                                                        .texture = SoftDisc(),
                                                        .isLit = false,
                                                        .blend = Blend::Transparent,
                                                        .order = -1});
                             }));
}

void Spin(SceneObject& root, Transform& part, Vec3 localAxis, float degreesPerSecond) {
    auto& animator = root.Add<Animator>();
    // One loop is one full turn, so 720 degrees a second gives 0.5 seconds. The speed must be
    // above zero.
    animator.AddState("Spinning", {.duration = 360 / degreesPerSecond,
                                   .loops = true,
                                   .pose = [part = Ref<Transform>(part), rest = part.LocalRotation(),
                                            localAxis](float turn) {
                                       // Turning from the captured rest pose keeps errors from
                                       // adding up, and the end of a loop meets its start.
                                       part->SetLocalRotation(rest * Quat::AngleAxis(360 * turn, localAxis));
                                   }});
    animator.Play("Spinning");
}

std::vector<RoadSpot> ReadPatrol(PiecePlan& plan, float bodyRadius) {
    const std::vector<RoadSpot> spots = plan.ReadSpots("points");
    std::vector<RoadSpot> route{plan.spot};
    route.insert(route.end(), spots.begin(), spots.end());
    // The round closes at the first point, not at the start: from S through A, B and C, the route
    // is S, A, B, C, A.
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
    return points;
}

}  // namespace Cascade
