// A kicker across the road, and a pond to clear. Balls that miss the jump swim.
#include "engine/render/Texture.h"
#include "run/pieces/Ramp.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/RoadBuilder.h"
#include "scenes/models/Loops.h"
#include "scenes/pieces/Flight.h"
#include "scenes/pieces/SetPieces.h"

namespace Cascade {
namespace {

using namespace Paints;

constexpr float KickerLength = 4;
constexpr float Bank = 3.5f;  ///< Of road between the pond and the end of the arc.

void AddKicker(SceneObject& ramp, const Flight& flight) {
    constexpr int Steps = 5;
    // A little under the arc, as a fast ball runs ahead of its point.
    const float rise = flight.HeightAt(KickerLength) * 0.85f, width = flight.site.width;
    std::vector<Affine> frames;
    MeshBuilder::Outline side;
    for (int step = 0; step <= Steps; ++step) {
        const float t = float(step) / Steps;
        // The height grows from 0 to rise and steepens on the way. Its derivative over t is rise *
        // (0.5 + t), which the rotation on the next line uses, so the frames follow the surface
        // exactly. A change to one formula needs a change to the other.
        const Vec3 point{0, rise * t * (1 + t) / 2, KickerLength * t};
        frames.push_back(Affine::From(point, Quat::LookRotation({0, rise * (0.5f + t), KickerLength})));
        side.push_back({point.z, point.y});
    }
    // Closes the outline 0.3 below the deck, so that no gap shows under the kicker.
    side.insert(side.end(), {{KickerLength, -0.3f}, {0, -0.3f}});

    // The outline and the frames depend on nothing but the rise and constants, so with the width
    // it identifies both meshes. Anything new that shapes them must join the key.
    const std::pair key{width, rise};
    ramp.Add<MeshRenderer>(Cached(key, [&] {
        MeshBuilder kicker;
        kicker.Extrude(side, width, 0, {.turn = {0, -90, 0}, .color = Orange});
        const Vec3 lip = frames.back().origin, across = Vec3::Right * (width / 2);
        kicker.Rod(lip - across, lip + across, 0.16f, {.color = White, .sides = 10});
        // The rails follow the same frames as the surface, 0.2 above it. The flag on the right
        // post is turned by 180 degrees, so that both flags point inward over the road.
        for (const Vec3 edge : {across, -across}) {
            std::vector<Vec3> rail;
            for (const Affine& frame : frames)
                rail.push_back(frame.origin + edge + Vec3::Up * 0.2f);
            kicker.Tube(rail, 0.3f, {.color = Red})
                .Sphere(0.4f, {.at = rail.back(), .color = Red, .sides = 12})
                .Rod(rail.back(), rail.back() + Vec3::Up * 2.2f, 0.08f, {.sides = 6})
                .Extrude({{0, 0.45f}, {1.3f, 0}, {0, -0.45f}}, 0.08f, 0,
                         {.at = rail.back() + Vec3::Up * 1.75f,
                          .turn = {0, edge.x > 0 ? 180.0f : 0, 0},
                          .color = Yellow});
        }
        return kicker.Build();
    }));
    AddFlowArrows(ramp, Cached(key, [&] { return FlowLane(frames, width * 0.45f); }));
}

Color PaintRipples(Vec2 uv) {
    // Both sines fit a whole number of periods into the tile, so the ripples join up when the
    // texture repeats.
    const float wave = Repeat(uv.y + 0.07f * std::sin(uv.x * 4 * Pi), 1);
    // Two staggered dashes with pointed ends. The first lies round wave 0.5 and needs a positive
    // sine, so it fills the left half; at uv.x 0.25 it covers 0.45 to 0.55. The second lies round
    // wave 0, across the tile's seam, in the right half, where the sine is negative.
    const bool isCrest = std::abs(wave - 0.5f) < 0.05f * std::sin(uv.x * 2 * Pi) ||
                         std::abs(Repeat(wave + 0.5f, 1) - 0.5f) < -0.05f * std::sin(uv.x * 2 * Pi);
    return isCrest ? Color::Hex(0xF0FCFF) : Color::Hex(0x52D2F7);
}

std::shared_ptr<Mesh> DuckMesh() {
    MeshBuilder duck;
    // The duck faces +z, with its beak at 0.72 and its tail at -0.65. The yaw in AddDuck turns it
    // from there.
    duck.Sphere(0.55f, {.at = {0, 0.15f, 0}, .scale = {1, 0.75f, 1.25f}, .color = Yellow, .sides = 12})
        .Sphere(0.36f, {.at = {0, 0.75f, 0.35f}, .color = Yellow, .sides = 12})
        .Cone(0.25f, 0, 0.5f, {.at = {0, 0.42f, -0.65f}, .turn = {-50, 0, 0}, .color = Yellow, .sides = 8})
        .Sphere(0.2f, {.at = {0, 0.7f, 0.72f}, .scale = {1, 0.45f, 1}, .color = Orange, .sides = 8});
    for (const float side : {-1.0f, 1.0f})
        duck.Sphere(0.06f, {.at = {side * 0.19f, 0.88f, 0.61f}, .color = Soot, .sides = 6});
    return duck.Build();
}

void AddDuck(SceneObject& pond, Vec3 position, float yaw) {
    SceneObject& duck = pond.AddChild("Duck", position);
    duck.Add<MeshRenderer>(Cached([] { return DuckMesh(); }));
    // The duck nods twice and sways once in a loop. Whole periods bring it back to its starting
    // pose, so the loop has no jump.
    const auto bob = [&transform = duck.transform, yaw](float t) {
        transform.SetLocalRotation(
            Quat::Euler({9 * std::sin(4 * Pi * t), yaw + 25 * std::sin(2 * Pi * t), 0}));
    };
    Loop(duck, 3, bob);
}

void AddPond(SceneObject& root, float width, RoadSpan water) {
    // Scaling uv by size / RippleSize repeats the texture once in 3 units, whatever the pond's
    // size. A pond 12 long has 4 repeats along it.
    constexpr float RippleSize = 3;
    const Vec2 size{width + RailWidth, water.Length()};
    const auto ripples = Cached([] {
        return Material::Make({.texture = Texture::From(Image::Paint(128, 128, PaintRipples)),
                               .scroll = {0.12f, -0.2f},
                               .gloss = 0.8f});
    });
    SceneObject& pond = root.AddChild("Pond", {0, -0.08f, water.Middle()});
    pond.Add<MeshRenderer>(
        Cached(std::pair(size.x, size.y),
               [size] {
                   return MeshBuilder()
                       .Plane(size)
                       .Edit([size](Vertex& vertex) { vertex.uv = vertex.uv * size / RippleSize; })
                       .Build();
               }),
        ripples);
    // Positions are measured from the pond's middle, so factors below 0.5 keep the ducks on the
    // water.
    AddDuck(pond, {-width * 0.28f, 0, size.y * 0.05f}, 130);
    AddDuck(pond, {width * 0.3f, 0, size.y * 0.3f}, 225);
}

}  // namespace

PieceBuild ReadRamp(PiecePlan& plan) {
    const Flight flight(plan, 4);
    const Site site = flight.site;
    // Balls keep to their own lanes only on a ramp that faces +z. On any other this curve would weaken the
    // pull that carries them over.
    const bool isForward = plan.road.HeadingAt(site.span.from) == 0;
    // A "combineCurve" in the level replaces either default.
    const Curve combineCurve = plan.entry.Get("combineCurve", Curve::Constant(isForward ? 0.05f : 1));
    const bool hasPond = plan.entry.Get("pond", true);
    // An arc of 22 has water from 4 to 18.5. Even the shortest length, 18, leaves 10.5, so the
    // span cannot turn negative.
    const RoadSpan water{KickerLength, site.Length() - Bank};
    if (hasPond)
        plan.road.Omit(site.Part(water.from, water.to), {RoadPart::Deck});

    return [=](SceneObject& root, const RoadLayout&) {
        if (hasPond)
            AddPond(root, site.width, water);

        // Apart from the pond, which stays when the ramp switches itself off.
        SceneObject& kicker = root.AddChild("Kicker");
        AddKicker(kicker, flight);
        auto& ramp = kicker.Add<Ramp>();
        // The points are lowered by the lift, so that balls held that far above them still start
        // at RestingHeight.
        flight.SetUp(ramp, Ramp::Lift);
        ramp.combineCurve = combineCurve;
        ramp.hapticFeedback = Shared().hapticFeedback;
        // Set 0.3 before the kicker, so that a ball is caught before its centre reaches the slope.
        ramp.enterCollider = AddGate(kicker, "Entry", site.width, -0.3f, 0);
    };
}

}  // namespace Cascade
