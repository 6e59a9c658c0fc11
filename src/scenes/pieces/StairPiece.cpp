// A flight of coloured steps that light up under the balls.
#include "engine/tween/Animator.h"
#include "run/balls/BallEvents.h"
#include "run/pieces/Stair.h"
#include "scenes/level/RoadBuilder.h"
#include "scenes/pieces/SetPieceKit.h"
#include "scenes/pieces/SetPieces.h"

namespace Cascade {
namespace {

constexpr float IdealTread = 2.2f;
constexpr float Tilt = 0.2f;  ///< How far a tread falls toward its nose, so that no ball comes to rest on it.
constexpr float SlabThickness = 1.1f;

/// Seen from above no riser shows, so each tread is shaded at its back, and carries its own blocks of rail.
std::shared_ptr<Mesh> SlabMesh(float width, float tread) {
    const auto top = [=](Vec2 uv) {
        return Vec3{(uv.x - 0.5f) * width, SlabThickness / 2, (uv.y - 0.5f) * tread};
    };
    MeshBuilder slab;
    slab.Surface(1, 4, top).Edit([](Vertex& vertex) {
        vertex.color = Pixel::From(Paints::White.Shaded(Lerp(0.55f, 1, vertex.uv.y * 2)));
    });
    slab.Box({width, SlabThickness, tread}, {.at = {0, -0.02f, 0}});
    for (const float side : {-1.0f, 1.0f})
        slab.RoundedBox({RailWidth + 0.2f, SlabThickness + 1.2f, tread}, 0.3f,
                        {.at = {side * (width + RailWidth) / 2, 0.4f, 0}, .sides = 12});
    return slab.Build();
}

std::shared_ptr<Mesh> NosingMesh(float width, float tread) {
    const Vec3 end{width / 2, SlabThickness / 2 - 0.08f, tread / 2 - 0.1f};
    return MeshBuilder().Rod(end * Vec3{-1, 1, 1}, end, 0.16f, {.sides = 8}).Build();
}

/// `nose` is the middle of its front edge.
void AddStep(SceneObject& root, Vec3 nose, float tread, float width, Color color) {
    constexpr float Bounce = 0.5f;
    const Vec3 back = nose + Vec3{0, Tilt, -tread};
    BoxCollider& floor = AddSlope(root, back, nose, width + RailWidth);
    floor.bounce = Bounce;

    SceneObject& look = floor.object.AddChild("Look", {0, (floor.size.y - SlabThickness) / 2, 0});
    const std::pair size{width, tread};
    auto& slab = look.Add<MeshRenderer>(Cached(size, [=] { return SlabMesh(width, tread); }));
    look.Add<MeshRenderer>(Cached(size, [=] { return NosingMesh(width, tread); }));
    slab.tint = color;

    auto& animator = look.Add<Animator>();
    const auto fade = [&slab, color](float t) { slab.tint = Lerp(color, Paints::White, 0.6f * (1 - t)); };
    animator.AddState("Lit", {.duration = 0.35f, .pose = fade});
    OnBallHit(animator, floor, [&animator](Ball&, const Collision&) { animator.Play("Lit"); });
}

}  // namespace

PieceBuild ReadStair(PiecePlan& plan) {
    const Site site(plan, {plan.spot.distance, plan.spot.distance + plan.Between("length", 8, 30, 18)});
    const float depth = plan.Between("depth", site.Length() / 6, site.Length() * 0.4f, site.Length() / 3);
    plan.road.Omit(site.span, {RoadPart::Deck, RoadPart::Floor, RoadPart::Rails});
    plan.road.Drop(site.span, depth);
    plan.Occupy(site.span);

    return [=](SceneObject& root, const RoadLayout&) {
        // The noses lie on the road's path, so a ball that is held on the road clears them.
        const int steps = static_cast<int>(std::round(site.Length() / IdealTread));
        for (int step = 0; step < steps; ++step)
            AddStep(root, Vec3{0, -depth, site.Length()} * (float(step + 1) / steps), site.Length() / steps,
                    site.width, Paints::Rainbow[step % std::size(Paints::Rainbow)]);
        AddPennants(root, site.width, 0, Paints::Rainbow[0]);

        auto& stair = root.Add<Stair>();
        stair.startCollider = AddGate(root, "Start", site.width, 0.1f, -1);
        stair.exitCollider = AddGate(root, "Exit", site.width, site.Length() - 0.5f, -depth);
    };
}

}  // namespace Cascade
