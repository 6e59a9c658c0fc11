// A funnel as wide as the road, which lets its balls out on a chute down to the road below.
#include "engine/render/Texture.h"
#include "run/Layers.h"
#include "run/balls/BallEvents.h"
#include "run/obstacles/FanObstacle.h"
#include "run/pieces/VortexMovement.h"
#include "scenes/level/RoadBuilder.h"
#include "scenes/level/Volumes.h"
#include "scenes/pieces/SetPieceKit.h"
#include "scenes/pieces/SetPieces.h"

namespace Cascade {
namespace {

constexpr float RunOut = 10;  ///< Of the chute, beyond the funnel.
constexpr float Depth = 8;    ///< Of the road below.
constexpr float BrimDepth = 0.5f, ThroatDepth = 3, ChuteDepth = 5;
constexpr float ThroatRadius = 2.3f;
constexpr float NarrowestRoad = 8;
constexpr float Suction = 30;  ///< The wind down through the funnel.
constexpr float Tailwind = 6;  ///< Along the chute. With more, the leaders outrun the rest and lose them.
constexpr float Squareness = 5;

/// `inward` goes from 0 at the brim to 1 at the throat. It is about the funnel's axis.
Vec3 FunnelPoint(float width, float degrees, float inward) {
    const Vec3 brim = AroundRectangle({width + RailWidth, width}, degrees, Squareness).WithY(-BrimDepth);
    const Vec3 throat = (Quat::Yaw(degrees) * Vec3::Forward * ThroatRadius).WithY(-ThroatDepth);
    return Lerp(brim, throat, inward);
}

/// Arms that wind in toward the throat, and seem to turn as the texture travels round.
Color PaintSwirl(Vec2 uv) {
    const float arm = Repeat(uv.x + uv.y * uv.y * 1.5f + uv.y, 1);
    const Color paint = arm < 0.12f ? Paints::White : arm < 0.56f ? Paints::Sky : Paints::Blue;
    // Glassy, as the funnel lies between the camera and the balls on the chute.
    return Lerp(paint, Paints::Purple, SmoothStep(0.5f, 1.2f, uv.y)).WithAlpha(arm < 0.56f ? 0.8f : 0.55f);
}

void AddFunnelLook(SceneObject& funnel, float width) {
    constexpr int Sides = 48;
    const auto swirl = Cached([] {
        return Material::Make({.texture = Texture::From(Image::Paint(128, 256, PaintSwirl)),
                               .tiling = {6, 0.99f},
                               .scroll = {-2.5f, 0},
                               .gloss = 0.7f,
                               .blend = Blend::Transparent,
                               .isTwoSided = true});
    });
    const auto bowl = Cached(width, [width] {
        const auto point = [width](Vec2 uv) { return FunnelPoint(width, -360 * uv.x, uv.y); };
        return MeshBuilder().Surface(Sides, 4, point).Build();
    });
    funnel.Add<MeshRenderer>(bowl, swirl);
    funnel.Add<MeshRenderer>(Cached(width, [width] {
        std::vector<Vec3> brim;
        for (int i = 0; i <= Sides; ++i)
            brim.push_back(FunnelPoint(width, 180 + 360.0f * i / Sides, 0) + Vec3::Up * 0.1f);
        return MeshBuilder()
            .Tube(brim, 0.42f, {.color = Paints::Pink})
            .Torus(ThroatRadius, 0.22f, {.at = {0, -ThroatDepth, 0}, .color = Paints::Gold, .sides = 24})
            .Build();
    }));
}

void AddFunnelFloor(SceneObject& funnel, float width) {
    constexpr int Slabs = 16;
    constexpr float Dead = -Layers::BallBounce;  // A contact uses the mean, which this brings to 0.
    constexpr Vec3 Thickness{0, 0.7f, 0};
    for (int slab = 0; slab < Slabs; ++slab) {
        auto& floor = funnel.Add<ConvexCollider>();
        floor.isGround = true;
        floor.friction = 0;
        floor.bounce = Dead;
        for (const int edge : {slab, slab + 1}) {
            const Vec3 throat = FunnelPoint(width, 360.0f * edge / Slabs, 1);
            // On past the brim, to close the corners between it and the walls.
            const Vec3 outer = throat + (FunnelPoint(width, 360.0f * edge / Slabs, 0) - throat) * 1.12f;
            floor.points.insert(floor.points.end(), {throat, throat - Thickness, outer, outer - Thickness});
        }
    }
    // Walls for free balls only: the far one turns them in, and the near one closes the space under the deck.
    AddFloorBox(funnel, {0, 4, width / 2 + 1}, {width, 10, 2}).bounce = Dead;
    AddFloorBox(funnel, {0, -Depth / 2 - 0.1f, -width / 2 - 1}, {width, Depth, 2});
}

/// Gravity alone drains a big crowd too slowly, and would not wake the balls that a hand-over puts to sleep.
void AddDraught(SceneObject& root, Vec3 center, Vec3 size, Vec3 direction, float strength) {
    auto& draught = root.AddChild("Draught", center, Quat::LookRotation(direction)).Add<FanObstacle>();
    draught.windCollider = AddTriggerBox(root, "DraughtZone", center, size);
    draught.windForce = strength;
}

void AddChute(SceneObject& root, const Site& site) {
    const Vec3 top{0, -ChuteDepth, 0}, foot{0, -Depth, site.Length()};
    AddSlope(root, top, foot, site.width + RailWidth);
    AddBackFence(root, foot - Vec3::Forward, site.width);

    const Quat slope = Quat::LookRotation(foot - top);
    const Affine frames[] = {Affine::From(top, slope), Affine::From(foot, slope)};
    root.AddChild("Chute").Add<MeshRenderer>(Cached(site.width, [&] {
        MeshBuilder chute;
        chute.Sweep({{-site.width / 2, 0}, {site.width / 2, 0}}, frames, {.color = Paints::Purple});
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * (site.width + RailWidth) / 2;
            chute.Sweep(RailProfile(), frames, {.at = {x, 0, 0}, .color = Paints::Pink});
            for (const float z : {site.width * 0.2f, site.width * 0.8f})
                chute.Rod({x, -BrimDepth, z}, {x, Lerp(top, foot, z / foot.z).y, z}, 0.3f, {.sides = 10});
        }
        return chute.Build();
    }));
    AddFlowArrows(root, Cached(site.width, [&] { return FlowLane(frames, site.width / 2); }));
}

}  // namespace

PieceBuild ReadVortex(PiecePlan& plan) {
    const float speed = plan.Between("speed", 0.3f, 2, 0.55f);
    const float power = plan.Between("power", 0, 2000, 1400);
    const float repeat = plan.Between("repeat", 0.5f, 4, 1.25f);
    const int quality = ReadQuality(plan);

    const float start = plan.spot.distance;
    const Site site(plan, {start, start + plan.road.WidthAt(start) + RunOut});
    plan.entry.Require(site.width >= NarrowestRoad, "distance",
                       Format("needs a road at least {} wide", NarrowestRoad));
    plan.road.Omit(site.span, {RoadPart::Deck, RoadPart::Floor, RoadPart::Rails});
    plan.road.Drop(site.span, Depth);
    plan.Occupy(site.span);

    return [=](SceneObject& root, const RoadLayout&) {
        SceneObject& funnel = root.AddChild("Funnel", {0, 0, site.width / 2});
        AddFunnelLook(funnel, site.width);
        AddFunnelFloor(funnel, site.width);
        AddChute(root, site);
        AddDraught(funnel, {0, 0.5f, 0}, {site.width, 2 * ThroatDepth + 4, site.width - 1}, -Vec3::Up,
                   Suction);
        AddDraught(root, {0, 1 - Depth, site.Length() / 2}, {site.width, ChuteDepth, site.Length()},
                   Vec3::Forward, Tailwind);

        auto& vortex = funnel.Add<VortexMovement>();
        vortex.baseCollider = AddGate(root, "Entry", site.width, -0.5f, 0);
        CatchStrays(root, {{-site.width, -Depth, 1.2f}, {site.width, 2, site.Length() - 2}},
                    *vortex.baseCollider);
        vortex.speed = speed;
        vortex.power = power;
        vortex.repeat = repeat;
        vortex.quality = quality;
        vortex.radius = site.width * 0.4f;
        vortex.radiusCurve = {{{0, 1}, {0.65f, 0.8f}, {0.9f, 0}}};
        vortex.length = ThroatDepth - 1;
        vortex.offset = OffsetFacing(root.transform);

        // The vortex leaves its balls free, and here they have a road to go on with.
        OnBallEnter(root, AddGate(root, "Exit", site.width, site.Length(), -Depth),
                    [](Ball& ball) { ball.Recapture(); });
    };
}

}  // namespace Cascade
