/*
 * Builds a pool of lava that follows the road and catches balls. ReadLava validates the pool,
 * takes the road's floor away along it and keeps clones off it. The closure then adds the surface,
 * the bank, the bubbles, the floors beside the pool and the trigger. Everything is laid out in
 * road coordinates, and one Locator turns these into the root's local space, so the root must
 * stand in its final place before the closure runs.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Cached.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "run/obstacles/Lava.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/Volumes.h"
#include "scenes/look/LavaLook.h"
#include "scenes/obstacles/Obstacles.h"

namespace Cascade {
namespace {

constexpr Color Rock = Color::Hex(0x4A3350);
constexpr float SurfaceHeight = 0.05f;
/// The gap in the floor is this much larger than the pool, so that no caught ball hangs on its edge.
constexpr float FloorMargin = 0.5f;

/// A rectangle of road, and where its points lie for the piece that is built on it.
struct Pool {
    RoadSpan span;
    float left, right;  ///< Offsets.

    float Width() const { return right - left; }
    // A negative margin enlarges the pool instead, which is how the gap in the floor is made.
    Pool Inset(float margin) const {
        return {{span.from + margin, span.to - margin}, left + margin, right - margin};
    }
    // In uv, x runs from left to right across the pool and y along the road.
    RoadSpot At(Vec2 uv) const { return {Lerp(span.from, span.to, uv.y), Lerp(left, right, uv.x)}; }
};

using Locator = std::function<Vec3(RoadSpot)>;

void AddSurface(SceneObject& root, const Pool& pool, const Locator& locate) {
    // About one row for each unit of length lets the surface follow the road's bends and slopes.
    const int rows = static_cast<int>(std::ceil(pool.span.Length()));
    root.Add<MeshRenderer>(
        MeshBuilder()
            .Surface(2, rows, [&](Vec2 uv) { return locate(pool.At(uv)) + Vec3::Up * SurfaceHeight; })
            .Edit([&](Vertex& vertex) {
                // With uv in units of length, the lava's pattern keeps its scale in a pool of any
                // size.
                vertex.uv = vertex.uv * Vec2{pool.Width(), pool.span.Length()};
            })
            .Build(),
        LavaMaterial());
}

/// Stones round the edge, low enough for a ball to be seen rolling over them.
void AddBank(SceneObject& root, const Pool& pool, const Locator& locate) {
    constexpr float Spacing = 0.7f;
    // Seeded from the pool's place, so the same pool gets the same stones at each build.
    RandomGenerator random(static_cast<std::uint64_t>(pool.span.from));
    MeshBuilder stones;
    const auto lay = [&](Vec2 from, Vec2 to, float length) {
        const int count = static_cast<int>(std::ceil(length / Spacing));
        // The last stone stops short of `to`, where the next side begins, so no corner gets two. A
        // side 4 long has ceil(4 / 0.7) = 6 stones, 0.67 apart.
        for (int i = 0; i < count; ++i)
            stones.Dome(random.Range(0.38f, 0.52f), {.at = locate(pool.At(Lerp(from, to, 1.0f * i / count))),
                                                     .turn = {0, random.Range(0, 360), 0},
                                                     .scale = {1, 0.5f, 0.85f},
                                                     .color = Rock.Shaded(random.Range(0.85f, 1.35f)),
                                                     .sides = 6,
                                                     .isFlat = true});
    };
    lay({0, 0}, {1, 0}, pool.Width());
    lay({1, 0}, {1, 1}, pool.span.Length());
    lay({1, 1}, {0, 1}, pool.Width());
    lay({0, 1}, {0, 0}, pool.span.Length());
    root.Add<MeshRenderer>(stones.Build());
}

ParticleStyle Droplets() {
    return {.material = Cached([] { return Material::Make({.isLit = false}); }),
            .mesh = Cached([] { return MeshBuilder().Sphere(0.5f, {.sides = 6}).Build(); }),
            .spread = {0, 25},
            .speed = {2.5f, 5},
            .lifetime = {0.6f, 0.9f},
            .size = {0.15f, 0.35f},
            .gravity = {0, -12, 0},
            .colors = {WhiteHotLava, MoltenLava}};
}

void AddBubbles(SceneObject& root, const Pool& pool, const Locator& locate) {
    ParticleStyle style = Droplets();
    // The rate grows with the area, so that pools of all sizes look equally busy: 4 by 5 gives 6
    // droplets a second.
    style.rate = 0.3f * pool.Width() * pool.span.Length();
    style.box = Vec3{pool.Width(), 0, pool.span.Length()} * 0.7f;
    root.AddChild("Bubbles", locate(pool.At({0.5f, 0.5f}))).Add<ParticleEmitter>(style);
}

/// A caught ball loses its way at once and goes down with a splash; or it would skim across, and vanish on
/// the far side.
void MakeViscous(Lava& lava) {
    auto& splash = lava.object.AddChild("Splash").Add<ParticleEmitter>(Droplets());
    splash.style.spread = {10, 45};
    splash.style.speed = {4, 7};
    // The handler holds the splash by reference, so the splash must live for as long as balls can
    // be caught.
    lava.onBallCaught.Add(splash, [&splash](Ball& ball) {
        // The fall is cancelled and the level speed cut to 4 at most; a slower ball keeps its
        // level speed.
        ball.Body().SetVelocity(ball.Body().Velocity().WithY(0).Limited(4));
        splash.transform.SetPosition(ball.transform.Position());
        splash.Emit(5);
    });
}

/// It takes a ball whose centre is over the lava, not one that grazes the bank.
Collider& AddTrigger(SceneObject& root, const Pool& pool, const Locator& locate) {
    // The smallest pool, 2 by 2, still leaves a trigger 0.9 by 0.9.
    const Pool inner = pool.Inset(0.55f);
    auto& trigger = root.Add<ConvexCollider>();
    trigger.isTrigger = true;
    for (const float x : {0.0f, 1.0f})
        for (const float y : {0.0f, 0.5f, 1.0f})
            for (const float height : {-2.0f, 0.4f})
                trigger.points.push_back(locate(inner.At({x, y})) + Vec3::Up * height);
    return trigger;
}

/// The road has no floor along the pool, so that balls can sink; this puts it back on either side.
void AddSideFloors(SceneObject& root, const Pool& pool, const RoadLayout& road, const Locator& locate) {
    constexpr float Depth = 2;
    const float middle = pool.span.Middle(), edge = road.WidthAt(middle) / 2;
    // The road's rotation is in world space, and the root's inverse brings it into the root's.
    const Quat rotation = root.transform.Rotation().Inverse() * road.RotationAt(middle);
    // With a road 10 wide and a gap from -2.5 to 2.5, the boxes fill -5 to -2.5 and 2.5 to 5. A
    // strip of 0.5 or less is left out.
    for (const auto& [from, to] : {std::pair(-edge, pool.left), std::pair(pool.right, edge)})
        if (to - from > 0.5f)
            AddFloorBox(root, locate({middle, (from + to) / 2}) - Vec3::Up * (Depth / 2),
                        {to - from, Depth, pool.span.Length()}, rotation);
}

}  // namespace

PieceBuild ReadLava(PiecePlan& plan) {
    constexpr float Smallest = 2, LongestBend = 20;
    const RoadSpan span = plan.Span(5);
    plan.entry.Require(span.Length() >= Smallest, "length", Format("must be at least {}", Smallest));
    plan.entry.Require(std::abs(plan.road.HeadingAt(span.to) - plan.road.HeadingAt(span.from)) <= LongestBend,
                       "length",
                       Format("must not take the pool round a bend of more than {} degrees", LongestBend));
    plan.entry.Require(plan.yaw == 0, "yaw", "must be 0, as lava follows the road");

    const float roadWidth = std::min(plan.road.WidthAt(span.from), plan.road.WidthAt(span.to));
    // The pool is centred on the offset, so the nearer rail limits both halves. A road 10 wide and
    // an offset of 2 leave 6, and the default width of 4 then runs from 0 to 4.
    const float room = roadWidth - 2 * std::abs(plan.spot.offset);
    plan.entry.Require(room >= Smallest, "offset", "leaves no room for the pool");
    const float width = plan.Between("width", Smallest, room, std::min(room, 4.0f));
    const Pool pool{span, plan.spot.offset - width / 2, plan.spot.offset + width / 2};

    const std::optional<Json> given = plan.entry.Find("respawn");
    const RoadSpot respawn = given ? plan.ReadSpot(*given) : RoadSpot{span.to + 2, 0};
    plan.Burn(span, respawn);
    // This must be the same enlarged span that AddSideFloors gets, or there would be a hole or an
    // overlap at the ends.
    plan.road.Omit(pool.Inset(-FloorMargin).span, {RoadPart::Floor});
    // Lines along the pool, one unit apart: a width of 4 has them at 0.5, 1.5, 2.5 and 3.5 from
    // the left.
    for (float x = 0.5f; x < width; ++x)
        plan.KeepClear({pool.At({x / width, 0}), pool.At({x / width, 1})}, 0.5f);

    return [pool, respawn](SceneObject& root, const RoadLayout& road) {
        const Locator locate = [&](RoadSpot spot) { return root.transform.ToLocal(road.PointAt(spot)); };
        AddSurface(root, pool, locate);
        AddBank(root, pool, locate);
        AddBubbles(root, pool, locate);
        AddSideFloors(root, pool.Inset(-FloorMargin), road, locate);

        auto& lava = root.Add<Lava>();
        lava.configs = Shared().gameConfigs;
        lava.enterCollider = AddTrigger(root, pool, locate);
        lava.reSpawnPoint = root.AddChild("Respawn", locate(respawn)).transform;
        MakeViscous(lava);
    };
}

}  // namespace Cascade
