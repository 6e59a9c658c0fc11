/*
 * Turns a level plan into scene objects under one root. Spawn points and pieces are placed by
 * asking the road layout for the point at a distance and offset, so they follow its bends. The
 * catch volumes and the scenery are sized from the bounds of the centre line instead, which is
 * worked out once and shared by both.
 */
#include "scenes/level/LevelBuilder.h"

#include "framework/game/GameConfigs.h"
#include "framework/levels/LevelRoot.h"
#include "run/road/RandomBuildSpawner.h"
#include "run/road/SpawnPoint.h"
#include "run/triggers/BallTrigger.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/LevelSurvey.h"
#include "scenes/level/RoadBuilder.h"
#include "scenes/level/Volumes.h"
#include "scenes/level/finish/FinishBuilder.h"
#include "scenes/look/Look.h"

namespace Cascade {
namespace {

void AddSpawnPoints(SceneObject& parent, const LevelPlan& level) {
    const auto add = [&](RoadSpot spot) {
        const Vec3 center = level.road.PointAt(spot) + Vec3::Up * Shared().gameConfigs->BallUpValue();
        parent.AddChild("SpawnPoint", center).Add<SpawnPoint>();
    };
    add({StartDistance});
    for (const LevelPlan::Clone& clone : level.clones)
        add(clone.spot);
}

void AddPieces(SceneObject& parent, const LevelPlan& level) {
    for (const LevelPlan::Piece& piece : level.pieces) {
        // The piece's yaw is added to the road's facing, so at yaw 0 it points along the road,
        // even in a bend.
        const Quat facing = level.road.FacingAt(piece.spot.distance) * Quat::Yaw(piece.yaw);
        piece.build(parent.AddChild(piece.type, level.road.PointAt(piece.spot), facing), level.road);
    }
}

/// Around the road's centre line, reaching `before` it and `beyond` it along each axis.
Bounds Around(std::span<const Vec3> centerLine, Vec3 before, Vec3 beyond) {
    // Starts from a real point, not from the origin, which might lie outside the road; the line
    // must therefore not be empty.
    Bounds bounds{centerLine.front(), centerLine.front()};
    for (const Vec3 point : centerLine)
        bounds.Include(point);
    return {bounds.min - before, bounds.max + beyond};
}

/// A box with no lid. Its sides are for a ball that escapes with its height frozen, and so never falls.
void AddOutside(SceneObject& parent, std::span<const Vec3> centerLine) {
    // Wide enough for a spiral, and deeper than the basin.
    const Bounds area = Around(centerLine, {45, 20, 45}, {45, 100, 45});
    constexpr float Thickness = 20;
    const Vec3 outer = area.Size() + Vec3::All(2 * Thickness);
    // Multiplying by `outward` keeps one axis only. If the area is 100 wide, `outer` is 140: the
    // wall's centre lies 60 out and its thickness is 140 + (20 - 140) = 20, so it spans 50 to 70
    // and begins just where the area ends. On the other axes it keeps the full outer size, which
    // closes the corners.
    for (const Vec3 outward : {-Vec3::Up, Vec3::Right, -Vec3::Right, Vec3::Forward, -Vec3::Forward}) {
        const Vec3 center = area.Center() + outward * (outer - Vec3::All(Thickness)) / 2;
        const Vec3 size = outer + outward * outward * (Vec3::All(Thickness) - outer);
        AddTriggerBox(parent, "Outside", center, size).object.Add<OutSideTrigger>();
    }
}

void AddDecoration(SceneObject& scenery, std::span<const Vec3> centerLine) {
    constexpr Vec3 Verge{14, 0, 3};
    scenery.Add<RandomBuildSpawner>().bounds = Around(centerLine, Verge, Verge);
    AddScenery(scenery, centerLine, /*seed=*/centerLine.size());
}

}  // namespace

void BuildLevel(std::shared_ptr<const LevelPlan> plan) {
    const LevelPlan& level = *plan;
    SceneObject& root = SceneObject::Create("Level");
    root.Add<LevelRoot>();
    // `plan` must not be used after this move. The rest goes through `level`, which stays valid
    // only while some owner holds the plan.
    root.Add<LevelSurvey>(std::move(plan));

    BuildRoad(root, level.road);
    AddSpawnPoints(root.AddChild("SpawnPoints"), level);
    AddPieces(root.AddChild("Pieces"), level);
    BuildFinish(root, level);

    const std::vector<Vec3> centerLine = CenterLine(level.road);
    AddOutside(root.AddChild("Outside"), centerLine);
    AddDecoration(root.AddChild("Scenery"), centerLine);
}

}  // namespace Cascade
