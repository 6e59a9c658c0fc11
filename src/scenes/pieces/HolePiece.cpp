// An opening in the road, into a ribbed glass tunnel that comes out on the road below.
#include "engine/tween/Animator.h"
#include "run/balls/BallEvents.h"
#include "run/pieces/Hole.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/RoadBuilder.h"
#include "scenes/pieces/SetPieceKit.h"
#include "scenes/pieces/SetPieces.h"

namespace Cascade {
namespace {

using namespace Paints;

constexpr float Length = 24;
constexpr float SlopeLength = 15;  ///< The tunnel is level after this.
constexpr float Depth = 7;
constexpr float MouthLength = 8;
// The exponent for AroundRectangle: 2 would give an ellipse, and larger values come closer to a
// rectangle.
constexpr float Squareness = 4;
constexpr Vec3 RoofStart{0, -0.3f, MouthLength}, RoofEnd{0, 3.2f - Depth, Length - 2};
constexpr Color Gloom = Color::Hex(0x1A1147);

// Falls evenly to -Depth at SlopeLength: at the far end of the mouth, z = 8, it is at -7 * 8 / 15,
// about -3.7.
Vec3 BedAt(float z) {
    return {0, -Depth * InverseLerp(0, SlopeLength, z), z};
}

// The first two frames share the slope's rotation, so the bed stays straight under the mouth. The
// frame at the bend is turned halfway, about 12.5 of 25 degrees, so that it sits evenly between
// the slope and the level part.
std::vector<Affine> BedFrames() {
    const Quat slope = Quat::LookRotation(BedAt(SlopeLength));
    return {Affine::From(BedAt(0), slope), Affine::From(BedAt(MouthLength), slope),
            Affine::From(BedAt(SlopeLength), Slerp(slope, {}, 0.5f)), Affine::From(BedAt(Length))};
}

/// Over the bed from its left edge to its right, as `across` goes from 0 to 1.
Vec3 ArchPoint(float width, float z, float across) {
    // The roof falls in one straight line while the bed bends, so the height varies: about 3.4 at
    // the mouth, 4.95 at the bend and 3.2 at the end.
    const float height = Lerp(RoofStart.y, RoofEnd.y, InverseLerp(RoofStart.z, RoofEnd.z, z)) - BedAt(z).y;
    // The rectangle is twice as high as the arch because only its upper half is used, from -90 to
    // 90 degrees. Its z becomes the arch's y.
    const Vec3 flat = AroundRectangle({width + RailWidth, 2 * height}, 180 * across - 90, Squareness);
    return BedAt(z) + Vec3{flat.x, flat.z, 0};
}

/// `degrees` round the mouth from its far side.
Vec3 RimPoint(float width, float degrees) {
    return AroundRectangle({width + RailWidth, MouthLength}, degrees, Squareness) +
           Vec3{0, -0.25f, MouthLength / 2};
}

void AddStripedRim(MeshBuilder& mesh, float width) {
    // A stripe of 15 degrees has three points, the last of which is the first of the next stripe,
    // so no gap shows. An even number of stripes keeps the colours alternating where the ring
    // closes.
    constexpr int Stripes = 24, PointsPerStripe = 2;
    for (int stripe = 0; stripe < Stripes; ++stripe) {
        std::vector<Vec3> points;
        for (int i = 0; i <= PointsPerStripe; ++i) {
            const float degrees = (stripe + float(i) / PointsPerStripe) * 360 / Stripes;
            points.push_back(RimPoint(width, degrees));
        }
        mesh.Tube(points, 0.5f, {.color = stripe % 2 ? White : Purple});
    }
}

std::shared_ptr<Mesh> TunnelMesh(float width) {
    constexpr int Ribs = 5, PointsPerRib = 14;
    const float edge = (width + RailWidth) / 2;
    MeshBuilder tunnel;
    tunnel.Sweep({{-edge, 0}, {edge, 0}}, BedFrames());
    constexpr float RimCorner = MouthLength - 2;  // Beyond it a wall's top would stick out of the rim.
    // These walls close the sides between the rim and the sloping bed, up to where the arch
    // begins. The outline is drawn as (z, y), and the turn of -90 degrees lays its x along the
    // road.
    for (const float x : {-edge, edge})
        tunnel.Extrude({{0, 0}, {RimCorner, -0.3f}, {MouthLength, BedAt(MouthLength).y}}, 0.2f, 0,
                       {.at = {x, 0, 0}, .turn = {0, -90, 0}});
    // Must come before the rim and the ribs are added, or it would paint over their colours too.
    // The bed and walls go from dark at z = 4 to purple at z = 24.
    tunnel.Edit([](Vertex& vertex) {
        vertex.color =
            Pixel::From(Lerp(Gloom, Purple, InverseLerp(MouthLength / 2, Length, vertex.position.z)));
    });

    AddStripedRim(tunnel, width);
    // Starts at 1, as the rim already marks the mouth. The ribs stand 2.8 apart, from z = 10.8 to
    // 22. Rainbow must have at least as many colours as there are ribs.
    for (int rib = 1; rib <= Ribs; ++rib) {
        std::vector<Vec3> points;
        for (int i = 0; i <= PointsPerRib; ++i)
            points.push_back(
                ArchPoint(width, Lerp(RoofStart.z, RoofEnd.z, float(rib) / Ribs), float(i) / PointsPerRib));
        tunnel.Tube(points, 0.2f, {.color = Paints::Rainbow[rib - 1]});
    }
    return tunnel.Build();
}

void AddTunnel(SceneObject& root, float width) {
    root.Add<MeshRenderer>(Cached(width, [width] { return TunnelMesh(width); }));
    const auto glass = Cached([] {
        return Material::Make({.color = Sky.WithAlpha(0.22f), .gloss = 1, .blend = Blend::Transparent});
    });
    root.AddChild("Glass").Add<MeshRenderer>(
        Cached(width,
               [width] {
                   // The same ArchPoint as the ribs, so they lie on the glass. With 14 steps
                   // across and 10 along, a rib's points meet the glass at its vertices, on each
                   // second row; keep the counts in step.
                   const auto point = [width](Vec2 uv) {
                       return ArchPoint(width, Lerp(RoofStart.z, RoofEnd.z, uv.y), uv.x);
                   };
                   return MeshBuilder().Surface(14, 10, point).Build();
               }),
        glass);

    // The roof turns down the balls that would otherwise fly out through the glass.
    constexpr Vec3 Above{0, 2, 0};
    // AddSlope puts its box, 2 thick, below the line it is given. Raising the line by 2 brings the
    // underside of the box to about the roof.
    AddSlope(root, RoofStart + Above, RoofEnd + Above, width);
}

/// From afar one would look straight through the tunnel, and see no hole. This darkness fills it, and lifts
/// for the first ball.
void AddDarkness(SceneObject& root, float width, Collider& entry) {
    const auto mesh = Cached(width, [width] {
        // A curtain along the far half of the rim, hanging straight down to the bed. In the
        // middle, at z = 8, it runs from -0.25 to about -3.7.
        const auto point = [width](Vec2 uv) {
            const Vec3 rim = RimPoint(width, Lerp(-90, 90, uv.x));
            return Lerp(BedAt(rim.z) + Vec3::Right * rim.x, rim, uv.y);
        };
        return MeshBuilder().Surface(14, 1, point, {.color = Gloom}).Build();
    });
    const auto shade = Cached([] { return Material::Make({.isLit = false, .blend = Blend::Transparent}); });
    auto& darkness = root.AddChild("Darkness").Add<MeshRenderer>(mesh, shade);

    auto& animator = darkness.object.Add<Animator>();
    animator.AddState("Lifting",
                      {.duration = 0.25f, .pose = [&darkness](float t) { darkness.tint.a = 1 - t; }});
    // No state is set until the first ball. Without the test, a later ball would restart the fade
    // from full darkness.
    OnBallEnter(animator, entry, [&animator](Ball&) {
        if (animator.CurrentState().empty())
            animator.Play("Lifting");
    });
}

}  // namespace

PieceBuild ReadHole(PiecePlan& plan) {
    const float force = plan.Between("force", 10, 100, 35);
    // Must come before the Drop below, because Site demands level road over the whole span.
    const Site site(plan, {plan.spot.distance, plan.spot.distance + Length});
    plan.road.Omit(site.span, {RoadPart::Deck});
    plan.road.Drop(site.Part(0, SlopeLength), Depth);
    plan.CarryOnce(site.span);

    return [=](SceneObject& root, const RoadLayout&) {
        AddTunnel(root, site.width);
        AddPennants(root, site.width, MouthLength - 2, Red);
        SceneObject& arrows = AddFlowArrows(
            root, Cached(site.width, [&] { return FlowLane(BedFrames(), site.width * 0.45f); }));

        auto& hole = root.Add<Hole>();
        hole.force = force;
        hole.enterCollider = AddGate(root, "Entry", site.width, 0, -1);
        // Stands on the lower road, which is Depth below the piece's own origin.
        hole.exitCollider = AddGate(root, "Exit", site.width, Length, -Depth);
        hole.forceDirection = root.transform;
        hole.onCloneRaised = Shared().onCloneRaised;
        hole.onShowElements.Add(arrows, [&arrows] { arrows.SetActive(true); });
        hole.onHideElements.Add(arrows, [&arrows] { arrows.SetActive(false); });
        // Comes after the entry gate is made, since it listens to that collider.
        AddDarkness(root, site.width, *hole.enterCollider);
    };
}

}  // namespace Cascade
