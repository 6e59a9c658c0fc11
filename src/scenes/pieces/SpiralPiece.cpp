// The road ends at a brink, and goes on far below it. Between the two a slide winds down to the left.
// Its middle stays empty, as the camera looks across it at the balls once in every turn.
#include "run/pieces/SpiralMovement.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/RoadBuilder.h"
#include "scenes/level/Volumes.h"
#include "scenes/look/Look.h"
#include "scenes/pieces/SetPieceKit.h"
#include "scenes/pieces/SetPieces.h"

namespace Cascade {
namespace {

/// The path stays level for a little past the brink, as the camera keeps the slope that it last followed.
constexpr float CliffTop = 1.2f, CliffFoot = 1.5f;
/// The helix starts about as far ahead of a ball as it will stay, so that the ball keeps its speed.
constexpr Vec3 LeadIn{0, -0.7f, 3.5f};
constexpr float Overrun = 12;  ///< Degrees past the last full turn, which land the whole crowd on the deck.
constexpr float Pace = 27;     ///< Units per second along the slide, unless the level says otherwise.
constexpr float SlideWidth = 4.2f;
constexpr float MouthLength = 7;

struct Spiral {
    float radius, turns, depth, speed, power, roadWidth;
    int quality;

    auto operator<=>(const Spiral&) const = default;
};

/// A ball trails its point of the helix by a fixed time, so the helix runs on by that much.
void Wind(SpiralMovement& ride, const Spiral& spiral) {
    const float trailing = spiral.speed / (spiral.power * Time::FixedDelta);
    ride.speed = spiral.speed;
    ride.power = spiral.power;
    ride.quality = spiral.quality;
    ride.radius = spiral.radius;
    ride.repeat = spiral.turns + (Degrees(std::atan(2 * Pi * spiral.turns * trailing)) + Overrun) / 360;
    ride.length = (spiral.depth + LeadIn.y) / (1 - trailing);
    ride.offset = OffsetFacing(ride.transform);
    ride.positionOffset = ride.transform.Rotation() * (LeadIn + Vec3{-spiral.radius, RestingHeight, 0});
}

/// The slide is laid under the course that a ball really takes, which cuts inside the helix. Each frame is on
/// its bed, and is stretched across where the slide is wider.
std::vector<Affine> TraceSlide(const SpiralMovement& ride, float roadWidth) {
    constexpr float Spacing = 0.9f;
    const float catchUp = ride.power * Time::FixedDelta * Time::FixedDelta;
    std::vector<Vec3> bed{Vec3::Zero};
    Vec3 point;
    for (float progress = 0; progress < 1; progress += ride.speed * Time::FixedDelta) {
        point =
            Lerp(point, ride.transform.ToLocal(ride.PointAt(progress)) - Vec3::Up * RestingHeight, catchUp);
        if (Distance(point, bed.back()) >= Spacing)
            bed.push_back(point);
    }
    // On into the deck, until its lips are under it.
    bed.push_back(bed.back() + (bed.back() - bed.end()[-2]).Normalized() * 4);

    std::vector<Affine> frames;
    float along = 0;
    for (std::size_t i = 0; i < bed.size(); ++i) {
        const Vec3 before = bed[i > 0 ? i - 1 : 0], after = bed[std::min(i + 1, bed.size() - 1)];
        along += Distance(before, bed[i]);
        const float flare =
            Lerp(std::max(roadWidth / SlideWidth, 1.0f), 1, SmoothStep(0, MouthLength, along));
        // Square to the road at the mouth, however soon the course turns, or the wide part would fold over.
        const Vec3 way = Lerp(Vec3::Forward, (after - before).Normalized(), along / MouthLength);
        frames.push_back(Affine::From(bed[i], Quat::LookRotation(way), {flare, 1, 1}));
    }
    return frames;
}

/// Paler than any ball.
Color BandColor(std::size_t band) {
    return Lerp(Paints::Rainbow[band % std::size(Paints::Rainbow)], Paints::White, 0.35f);
}

std::shared_ptr<Mesh> SlideMesh(std::span<const Affine> frames) {
    constexpr float Half = SlideWidth / 2;
    constexpr std::size_t BandLength = 3;
    const MeshBuilder::Outline trough{{-Half - 0.1f, 0.7f}, {-Half + 0.1f, 0.25f}, {-Half + 0.6f, 0},
                                      {Half - 0.6f, 0},     {Half - 0.1f, 0.25f},  {Half + 0.1f, 0.7f}};
    const MeshBuilder::Outline underside{
        {Half + 0.3f, 0.7f}, {Half, -0.2f}, {0, -0.5f}, {-Half, -0.2f}, {-Half - 0.3f, 0.7f}};

    MeshBuilder slide;
    for (std::size_t first = 0; first + 1 < frames.size(); first += BandLength)
        slide.Sweep(trough, frames.subspan(first, std::min(BandLength + 1, frames.size() - first)),
                    {.color = BandColor(first / BandLength)});
    slide.Sweep(underside, frames, {.color = Paints::Cream});
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> lip;
        for (const Affine& frame : frames)
            lip.push_back(frame.Point({side * (Half + 0.2f), 0.7f, 0}));
        slide.Tube(lip, 0.28f).Sphere(0.45f, {.at = lip.front(), .color = Paints::Gold, .sides = 12});
    }
    return slide.Build();
}

void AddSlide(SceneObject& root, const Spiral& spiral, std::span<const Affine> frames) {
    SceneObject& slide = root.AddChild("Slide");
    slide.Add<MeshRenderer>(Cached(spiral, [&] { return SlideMesh(frames); }));
    AddFlowArrows(slide, Cached(spiral, [&] {
                      std::vector<Affine> even(frames.begin(), frames.end());
                      for (Affine& frame : even)
                          frame.x = frame.x.Normalized();
                      return FlowLane(even, SlideWidth / 2);
                  }));
    // The bed makes a crowd heap up on the slide rather than hang all round it.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const Vec3 from = frames[i - 1].origin, to = frames[i].origin, overlap = (to - from) * 0.3f;
        AddSlope(slide, i > 1 ? from - overlap : from, to + overlap,
                 frames[i - 1].x.Length() * SlideWidth + 2);
    }
}

/// The road's own walls would stand in the slide's way, so at its foot there are fences, which riders pass.
void AddLanding(SceneObject& root, const Site& site, float depth) {
    const float edge = site.width / 2;
    const Vec3 left{-edge, -depth, CliffFoot}, right{edge, -depth, CliffFoot};
    const Vec3 onward = Vec3::Forward * (site.Length() - CliffFoot);
    AddWallAlong(root, left, left + onward).isFence = true;
    AddWallAlong(root, right + onward, right).isFence = true;
    AddBackFence(root, {0, -depth, CliffFoot + 0.5f}, site.width);

    const Vec3 corner = Vec3::Right * RailWidth;
    const Affine ends[] = {Affine::From(left - corner, Quat::Yaw(90)),
                           Affine::From(right + corner, Quat::Yaw(90))};
    root.AddChild("BackRail")
        .Add<MeshRenderer>(MeshBuilder().Sweep(RailProfile(), ends).Build(), RoadLook().outSide);
}

void CatchStraysAround(SceneObject& root, const Spiral& spiral, const Collider& gate) {
    constexpr float Heap = 5;  // Riders are put back on the road up to this far above it.
    const float reach = spiral.radius + SlideWidth;
    const Vec3 min{-spiral.radius - reach, Heap - spiral.depth, LeadIn.z - reach};
    const Vec3 max{spiral.roadWidth / 2 + SlideWidth, 2, LeadIn.z + reach};
    CatchStrays(root, {{min.x, min.y, CliffFoot}, max}, gate);
    CatchStrays(root, {min, {max.x, -2, CliffFoot}}, gate);
}

}  // namespace

PieceBuild ReadSpiral(PiecePlan& plan) {
    constexpr float LeastPitch = 21;  // Below this, the turn above comes between the camera and the balls.
    Spiral spiral{.radius = plan.Between("radius", 7, 16, 8), .turns = plan.Between("repeat", 1, 3, 2)};
    plan.entry.Require(spiral.turns == std::floor(spiral.turns), "repeat", "must be a whole number");
    const float course = 2 * Pi * spiral.radius * spiral.turns;
    spiral.depth = plan.Between("length", LeastPitch * spiral.turns, course / 2, LeastPitch * spiral.turns);
    spiral.speed = plan.Between("speed", Pace / 2 / course, Pace * 1.25f / course, Pace / course);
    spiral.power = plan.Between("power", 450, 2500, 550);
    spiral.quality = ReadQuality(plan);

    const Site site(
        plan, {plan.spot.distance, plan.spot.distance + spiral.radius + LeadIn.z + SlideWidth / 2 + 0.4f});
    spiral.roadWidth = site.width;
    plan.road.Cut(site.Part(0, CliffFoot));
    plan.road.Omit(site.span, {RoadPart::Walls});
    plan.road.Drop(site.Part(CliffTop, CliffFoot), spiral.depth);
    plan.Carry(site.span);

    return [=](SceneObject& root, const RoadLayout&) {
        auto& ride = root.Add<SpiralMovement>();
        Wind(ride, spiral);
        ride.hapticFeedback = Shared().hapticFeedback;
        ride.onCloneRaised = Shared().onCloneRaised;
        ride.onGameEnded = Shared().onGameEnded;
        ride.throwPoint = root.transform;
        // On the slope of the mouth, where a lone ball cannot come to rest before it is driven.
        ride.enterCollider = AddGate(root, "Entry", site.width, 0.1f, -2);
        CatchStraysAround(root, spiral, *ride.enterCollider);

        AddSlide(root, spiral, TraceSlide(ride, site.width));
        AddPennants(root, site.width, -1, Paints::Purple);
        AddLanding(root, site, spiral.depth);
    };
}

}  // namespace Cascade
