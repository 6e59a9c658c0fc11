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

/// `nose` is the middle of its front edge.
void AddStep(SceneObject& root, Vec3 nose, float tread, float width, Color color) {
    constexpr float Bounce = 0.5f;
    const Vec3 back = nose + Vec3{0, Tilt, -tread};
    BoxCollider& floor = AddSlope(root, back, nose, width + RailWidth);
    floor.bounce = Bounce;

    SceneObject& look = floor.object.AddChild("Look", {0, (floor.size.y - SlabThickness) / 2, -0.2f});
    auto& slab = look.Add<MeshRenderer>(Cached(std::pair(width, tread), [=] {
        return MeshBuilder().RoundedBox({width + 0.3f, SlabThickness, tread + 0.4f}, 0.25f, {.sides = 12}).Build();
    }));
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
    plan.road.Omit(site.span, {RoadPart::Deck, RoadPart::Floor});
    plan.road.Drop(site.span, depth);
    plan.Occupy(site.span);

    return [=](SceneObject& root, const RoadLayout&) {
        // The noses lie on the road's path, so a ball that is held on the road clears them.
        const int steps = static_cast<int>(std::round(site.Length() / IdealTread));
        for (int step = 0; step < steps; ++step)
            AddStep(root, Vec3{0, -depth, site.Length()} * (float(step + 1) / steps), site.Length() / steps, site.width,
                    Rainbow[step % std::size(Rainbow)]);

        auto& stair = root.Add<Stair>();
        stair.startCollider = AddGate(root, "Start", site.width, 0.1f, -1);
        stair.exitCollider = AddGate(root, "Exit", site.width, site.Length() - 0.5f, -depth);
    };
}

}  // namespace Cascade
