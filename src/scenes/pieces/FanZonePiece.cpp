// A turbine sunk in the road, under a grille that latecomers roll across.
#include "engine/render/ParticleEmitter.h"
#include "run/pieces/FanZone.h"
#include "scenes/level/RoadBuilder.h"
#include "scenes/models/Loops.h"
#include "scenes/pieces/Flight.h"
#include "scenes/pieces/SetPieces.h"

namespace Cascade {
namespace {

using namespace Paints;

constexpr float DuctDepth = 2;

// Half the road less 0.45, so that the collar in HousingMesh, 0.3 wider than the duct, still ends
// 0.15 short of the road's edge. A road 6 wide gets a radius of 2.55.
float DuctRadius(float width) {
    return width / 2 - 0.45f;
}

std::shared_ptr<Mesh> HousingMesh(float width) {
    constexpr int Sides = 32, Spokes = 4;
    const float radius = DuctRadius(width);
    // Runs from the square edge at uv.y 0 to the round duct at uv.y 1. Dividing a direction by its
    // larger component pushes it out onto a square: at 45 degrees (0.71, 0, 0.71) becomes (1, 0,
    // 1), a corner. With 32 sides a step is 11.25 degrees, so the corners fall on vertices and are
    // not cut off.
    const auto plate = [=](Vec2 uv) {
        const Vec3 outward = Quat::Yaw(-360 * uv.x) * Vec3::Forward;
        const Vec3 edge = outward / std::max(std::abs(outward.x), std::abs(outward.z));
        return Lerp(edge * Vec3{width + RailWidth, 0, width} / 2, outward * radius, uv.y);
    };

    MeshBuilder housing;
    housing.Surface(Sides, 1, plate, {.color = Blue})
        .Torus(radius, 0.3f, {.scale = {1, 0.4f, 1}, .color = Yellow, .sides = Sides})
        .Lathe({{radius, 0}, {radius, -DuctDepth}, {0, -DuctDepth}},
               {.color = Color::Hex(0x1C2F7A), .sides = Sides})
        .Lathe({{0, -DuctDepth - 0.2f}, {radius + 0.3f, -DuctDepth}, {radius + 0.3f, -0.1f}},
               {.color = Blue, .sides = Sides});
    for (const float ring : {0.45f, 0.72f})
        housing.Disc(radius * ring + 0.06f, radius * ring - 0.06f, {.sides = Sides});
    // A bar spans the whole diameter, so half a turn is enough: 0, 45, 90 and 135 degrees make
    // eight arms.
    for (int spoke = 0; spoke < Spokes; ++spoke)
        housing.Box({2 * radius, 0.06f, 0.12f}, {.turn = {0, 180.0f * spoke / Spokes, 0}});
    for (const Vec3 corner : {Vec3{1, 0, 1}, Vec3{-1, 0, 1}, Vec3{1, 0, -1}, Vec3{-1, 0, -1}})
        housing.Dome(0.32f,
                     {.at = corner * (width * 0.43f), .scale = {1, 0.4f, 1}, .color = Steel, .sides = 10});
    return housing.Build();
}

/// For a duct of radius 1.
std::shared_ptr<Mesh> RotorMesh() {
    constexpr int Blades = 5;
    MeshBuilder blade;
    // The blade reaches from 0.1, inside the hub of 0.18, to 0.96, just short of the duct wall at
    // 1. The 22 degrees about z pitch it without changing that reach.
    blade.Sphere(1, {.at = {0, 0, 0.53f}, .turn = {0, 0, 22}, .scale = {0.24f, 0.03f, 0.43f}, .sides = 14});
    MeshBuilder rotor;
    for (int i = 0; i < Blades; ++i)
        rotor.Add(blade, {.turn = {0, 360.0f * i / Blades, 0}, .color = Sky});
    return rotor.Sphere(0.18f, {.scale = {1, 0.8f, 1}, .color = Orange}).Build();
}

/// Streaks that rise out of the duct and bend along the way that the balls will go.
ParticleStyle Updraught(float width) {
    // Mesh and direction share a tilt of 25 degrees, so that a streak points the way it moves.
    // Change both together.
    return {.material = Cached([] { return Material::Make({.isLit = false, .blend = Blend::Transparent}); }),
            .mesh = Cached([] {
                return MeshBuilder().Capsule(0.06f, 1.6f, {.turn = {25, 0, 0}, .sides = 6}).Build();
            }),
            .rate = width * 5,
            .box = Vec3{width, 0, width} * 0.65f,
            .direction = Quat::Euler({25, 0, 0}) * Vec3::Up,
            .spread = {0, 3},
            .speed = {8, 12},
            .lifetime = {0.5f, 0.7f},
            .size = {0.7f, 1.3f},
            .colorOverLife = {
                {{0, White.WithAlpha(0)}, {0.2f, White.WithAlpha(0.85f)}, {1, White.WithAlpha(0)}}}};
}

/// Hoops of air that travel along the arc, and show where the balls will fly.
SceneObject& AddHoops(SceneObject& root, const Flight& flight) {
    constexpr int Hoops = 4;
    constexpr float Radius = 3;
    const auto air =
        Cached([] { return Material::Make({.color = Sky, .isLit = false, .blend = Blend::Transparent}); });
    const auto ring = Cached([] {
        return MeshBuilder().Torus(Radius, 0.13f, {.turn = {90, 0, 0}, .sides = 28}).Build();
    });

    SceneObject& hoops = root.AddChild("Hoops");
    for (int i = 0; i < Hoops; ++i) {
        auto& hoop = hoops.AddChild("Hoop").Add<MeshRenderer>(ring, air);
        // The loop goes on after this function has returned, so it keeps its own copy of the
        // flight.
        const auto travel = [&hoop, flight, i](float time) {
            // The hoops are a quarter of the arc apart. At time 0.5 hoop 3 is at 1.25, which wraps
            // to 0.25, or z = 5.5 on an arc of 22.
            const float t = Repeat(time + float(i) / Hoops, 1), z = t * flight.site.Length();
            // The rise over one unit of z, which is why the rotation below pairs it with a z of 1.
            const float slope = flight.HeightAt(z + 0.5f) - flight.HeightAt(z - 0.5f);
            hoop.transform.SetLocalPosition({0, flight.HeightAt(z) + RestingHeight, z});
            hoop.transform.SetLocalRotation(Quat::LookRotation({0, slope, 1}));
            // Invisible before 0.1 and after 0.9, which hides the jump from the end back to the
            // start.
            hoop.tint.a = SmoothStep(0.1f, 0.25f, t) * SmoothStep(0.9f, 0.75f, t);
        };
        Loop(hoop.object, 2.5f, travel);
    }
    return hoops;
}

}  // namespace

PieceBuild ReadFanZone(PiecePlan& plan) {
    const Flight flight(plan, 4.5f);
    const float width = flight.site.width;
    // Opens a square as long as the road is wide. The housing, centred at width / 2, covers it
    // with its plate.
    plan.road.Omit(flight.site.Part(0, width), {RoadPart::Deck});

    return [=](SceneObject& root, const RoadLayout&) {
        SceneObject& turbine = root.AddChild("Turbine", {0, 0, width / 2});
        turbine.Add<MeshRenderer>(Cached(width, [width] { return HousingMesh(width); }));
        SceneObject& rotor = turbine.AddChild("Rotor", {0, -DuctDepth / 2, 0});
        // RotorMesh has a radius of 1, so one mesh fits ducts of different widths.
        rotor.transform.SetLocalScale(Vec3::All(DuctRadius(width)));
        rotor.Add<MeshRenderer>(Cached([] { return RotorMesh(); }));
        Spin(rotor.transform, Vec3::Up, 540);
        auto& wind = turbine.Add<ParticleEmitter>(Updraught(width));
        wind.playsOnEnable = false;
        SceneObject& hoops = AddHoops(root, flight);

        auto& zone = root.Add<FanZone>();
        flight.SetUp(zone, 0);
        zone.upCollider = AddGate(root, "Entry", width, 0, 0);
        zone.onShowElements.Add(wind, &ParticleEmitter::Play);
        zone.onHideElements.Add(wind, &ParticleEmitter::Stop);
        zone.onHideElements.Add(hoops, [&hoops] { hoops.SetActive(false); });
        // Relies on Spin above for the Animator, as nothing else here adds one. The rotor stops
        // but stays in view, unlike the hoops.
        zone.onHideElements.Add(rotor, [&rotor] { rotor.Get<Animator>().SetEnabled(false); });
    };
}

}  // namespace Cascade
