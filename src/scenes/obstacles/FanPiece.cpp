/*
 * Builds a fan that blows balls along its own forward axis. ReadFanObstacle first finds how far
 * the wind may go before it nears a rail, and limits the level's reach to that. The closure it
 * returns then adds the machine, the visible wind and the trigger that the FanObstacle uses. The
 * visible sheet and the trigger both start at the front of the housing and run for the same reach,
 * so a change to one must be made to the other.
 */
#include "engine/render/Cached.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "run/obstacles/FanObstacle.h"
#include "scenes/level/Volumes.h"
#include "scenes/models/Loops.h"
#include "scenes/models/Paints.h"
#include "scenes/models/Shadows.h"
#include "scenes/obstacles/Obstacles.h"

namespace Cascade {
namespace {

using namespace Paints;

constexpr float RingRadius = 1.35f;
constexpr Vec3 Hub{0, 1.65f, 0};
constexpr float HousingDepth = 1;
constexpr float WindWidth = 3.5f;
/// Wind that reached a rail would rattle a ball against it for ever, and the run would never come to rest.
constexpr float RailClearance = 1.5f;
/// Degrees. The cage leans back, and one that blows across the road turns a little, to show the camera its
/// blades.
constexpr float LeanBack = -24, TurnToCamera = 28;

std::shared_ptr<Mesh> StandMesh() {
    return MeshBuilder()
        .RoundedBox({2.4f, 0.4f, HousingDepth + 0.3f}, 0.18f,
                    {.at = {0, 0.2f, -0.1f}, .color = Blue, .sides = 8})
        .Rod({0, 0.3f, -0.4f}, Hub + Vec3{0, -0.2f, -0.5f}, 0.2f, {.color = White, .sides = 10})
        .Build();
}

// Modelled about the hub, not the ground, as AddMachine hangs it at Hub and tilts it there. The
// spokes run behind the ring's plane, clear of the blades.
std::shared_ptr<Mesh> CageMesh() {
    MeshBuilder cage;
    cage.Torus(RingRadius, 0.2f, {.turn = {90, 0, 0}, .color = Blue, .sides = 24})
        .Capsule(0.42f, 1.1f, {.at = {0, 0, -0.5f}, .turn = {90, 0, 0}, .color = Blue, .sides = 12});
    for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f})
        cage.Rod({0, 0, -0.6f}, Quat::AngleAxis(angle, Vec3::Forward) * Vec3{RingRadius, 0, -0.1f}, 0.06f,
                 {.color = White, .sides = 6});
    return cage.Build();
}

std::shared_ptr<Mesh> BladesMesh() {
    MeshBuilder blade;
    // The 30 degrees about the blade's own length give it its slant, before four copies are turned
    // about the hub.
    blade.Sphere(0.5f, {.at = {0, 0.66f, 0}, .turn = {0, 30, 0}, .scale = {0.8f, 1, 0.14f}, .sides = 10});
    MeshBuilder blades;
    blades.Sphere(0.3f, {.at = {0, 0, 0.12f}, .color = Red, .sides = 12});
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f})
        blades.Add(blade, {.turn = {0, 0, angle}, .color = Yellow});
    return blades.Build();
}

/// Staggered arrows that fly along v, blue to show on a pale road, on a mist with soft edges.
Color PaintGusts(Vec2 uv) {
    constexpr int Lanes = 3;
    constexpr float Neck = 0.62f, Tip = 0.92f;
    // Each lane is shifted by 0.382 of a gust against the one before, and Repeat wraps it, so the
    // picture still tiles along v.
    const float along = Repeat(uv.y + std::floor(uv.x * Lanes) * 0.382f, 1);
    const float across = std::abs(Repeat(uv.x * Lanes, 1) - 0.5f);
    // The shaft widens from 0 to 0.2 at the neck. There the head starts at 0.46 and narrows to 0
    // at the tip; at 0.77 it is 0.23. Past the tip the value is negative, and nothing is drawn.
    const float halfWidth = along < Neck ? 0.2f * along / Neck : 0.46f * (Tip - along) / (Tip - Neck);
    const float arrow = SmoothStep(0, 0.05f, halfWidth - across) * SmoothStep(0, Neck, along);
    const float mist = SmoothStep(0.5f, 0.38f, std::abs(uv.x - 0.5f));
    return Lerp(Sky.WithAlpha(0.35f * mist), Blue, arrow);
}

void AddWind(SceneObject& root, float reach) {
    // The reach shapes the mesh, so it is the key: fans of different reach must not share one.
    const auto mesh = Cached(reach, [reach] {
        const auto sheet = [reach](Vec2 uv) { return Vec3{(uv.x - 0.5f) * WindWidth, 0, uv.y * reach}; };
        return MeshBuilder()
            .Surface(1, 4, sheet)
            .Edit([reach](Vertex& vertex) {
                constexpr float GustLength = 4;
                // The fade needs v from 0 to 1, so it comes before the next line stretches v. The
                // sheet keeps its full strength up to 0.6 and is almost clear at its end.
                vertex.color = Pixel::From(White.WithAlpha(SmoothStep(1.05f, 0.6f, vertex.uv.y)));
                // A reach of 7 gives 1.75 repeats, so gusts keep their length whatever the reach.
                vertex.uv.y *= reach / GustLength;
            })
            .Build();
    });
    const auto material = Cached([] {
        return Material::Make({.texture = Texture::From(Image::Paint(128, 128, PaintGusts)),
                               .scroll = {0, 1.6f},
                               .isLit = false,
                               .blend = Blend::Transparent,
                               .isTwoSided = true});
    });
    root.AddChild("Wind", {0, 0.25f, HousingDepth / 2}).Add<MeshRenderer>(mesh, material);
}

void AddMachine(SceneObject& root, float yaw) {
    AddGroundShadow(root, 2);
    root.Add<MeshRenderer>(Cached([] { return StandMesh(); }));
    // Only the cage is turned: by 28 degrees at yaw 90, by none at 0 or 180. The wind and its
    // trigger keep to the root's axes.
    const Quat facing = Quat::Euler({LeanBack, TurnToCamera * std::sin(Radians(yaw)), 0});
    SceneObject& cage = root.AddChild("Cage", Hub, facing);
    cage.Add<MeshRenderer>(Cached([] { return CageMesh(); }));
    SceneObject& blades = cage.AddChild("Blades");
    blades.Add<MeshRenderer>(Cached([] { return BladesMesh(); }));
    Spin(blades.transform, Vec3::Forward, 720);
    AddWallBox(root, {0, 1.5f, -0.1f}, {2.4f, 5, HousingDepth + 0.3f});
}

/// How far the wind may blow before its nearer corner comes too close to the rail that it blows toward.
float RoomForWind(const PiecePlan& plan) {
    constexpr float Longest = 20;
    const Vec3 way = Quat::Yaw(plan.yaw) * Vec3::Forward;
    const float toRail =
        plan.road.WidthAt(plan.spot.distance) / 2 - plan.spot.offset * std::copysign(1.0f, way.x);
    // A slanted wind brings a corner nearer the rail than its middle line, by half its width times
    // |way.z|. On a road 10 wide, from offset 0, yaw 90 leaves 5 - 1.5 = 3.5, and a reach of 3
    // once the half housing is taken off.
    const float free = toRail - RailClearance - std::abs(way.z) * WindWidth / 2;
    // Wind that runs almost along the road takes the fixed limit, which also avoids dividing by a
    // sideways part near zero.
    return std::abs(way.x) < 0.1f ? Longest : std::min(Longest, free / std::abs(way.x) - HousingDepth / 2);
}

}  // namespace

PieceBuild ReadFanObstacle(PiecePlan& plan) {
    const float room = RoomForWind(plan);
    // Checked first, as the range from 1 to room below would otherwise be empty.
    plan.entry.Require(room >= 1, "yaw", "must turn the fan away from the rail that it stands at");
    const float reach = plan.Between("reach", 1, room, std::min(room, 7.0f));
    const float windForce = plan.Positive("windForce", 30);

    const Vec3 end = Quat::Yaw(plan.yaw) * Vec3::Forward * (HousingDepth / 2 + reach);
    plan.KeepClear({plan.spot, {plan.spot.distance + end.z, plan.spot.offset + end.x}}, WindWidth / 2);

    return [=, yaw = plan.yaw](SceneObject& root, const RoadLayout&) {
        AddMachine(root, yaw);
        AddWind(root, reach);
        auto& fan = root.Add<FanObstacle>();
        fan.windForce = windForce;
        fan.windCollider =
            AddTriggerBox(root, "WindZone", {0, 1, (HousingDepth + reach) / 2}, {WindWidth, 5, reach});
    };
}

}  // namespace Cascade
