/*
 * Gives set pieces their shared parts: checks on the road, invisible colliders, and decorations
 * that show the way. A Site is made while the level is read and refuses road that a piece could
 * not fit. The Add functions then attach objects to the piece's root, in its own space, with z
 * along the road. Gates and slopes are placed by where balls touch them, not by the middle of
 * their boxes.
 */
#include "scenes/pieces/SetPieceKit.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Texture.h"
#include "run/balls/BallEvents.h"
#include "scenes/level/LevelPlan.h"
#include "scenes/level/RoadBuilder.h"
#include "scenes/level/Volumes.h"
#include "scenes/models/Loops.h"

namespace Cascade {
namespace {

Color PaintFlowArrow(Vec2 uv) {
    const float fromMiddle = std::abs(uv.x - 0.5f);
    // The phase grows toward the edges, so the band bends into an arrowhead that points to +v. In
    // the middle it covers v from 0.5 to 0.76, and at 0.4 from the middle from 0.22 to 0.48.
    const float phase = uv.y + fromMiddle * 0.7f;
    return Color::White.WithAlpha(fromMiddle < 0.46f && phase > 0.5f && phase < 0.76f ? 0.75f : 0);
}

/// A pole on the origin, with its cloth flying toward +x.
std::shared_ptr<Mesh> PennantMesh(Color color) {
    constexpr float Height = 4;
    // Two copies of one cloth, back to back. Side -1 runs uv.x the other way, which flips the
    // winding, so the cloth has a face on both sides. It tapers from 1.4 at the pole to 0.05 at
    // the tip, and its wave is 0 at the pole, where it is attached.
    const auto cloth = [](float side) {
        return [side](Vec2 uv) {
            const float out = side > 0 ? uv.x : 1 - uv.x;
            const float up = (uv.y - 0.5f) * Lerp(1.4f, 0.05f, out);
            return Vec3{2 * out, Height - 1 + up, 0.15f * std::sin(7 * out)};
        };
    };
    return MeshBuilder()
        .Rod({}, {0, Height, 0}, 0.11f, {.sides = 8})
        .Sphere(0.26f, {.at = {0, Height, 0}, .color = Paints::Gold, .sides = 10})
        .Surface(8, 1, cloth(1), {.color = color})
        .Surface(8, 1, cloth(-1), {.color = color})
        .Build();
}

}  // namespace

Site::Site(const PiecePlan& plan, RoadSpan span) : span(span), width(plan.road.WidthAt(span.from)) {
    const RoadLayout& road = plan.road;
    plan.entry.Require(plan.spot.offset == 0, "offset", "must be 0, as a set piece spans the road");
    plan.entry.Require(plan.yaw == 0, "yaw", "must be 0, as a set piece faces along the road");

    // Compares with the start rather than with the previous station, so that many small changes
    // cannot add up unnoticed.
    const auto isLikeTheStart = [&](float distance) {
        constexpr float Slack = 0.01f;
        return std::abs(road.HeadingAt(distance) - road.HeadingAt(span.from)) < Slack &&
               std::abs(road.HeightAt(distance) - road.HeightAt(span.from)) < Slack &&
               std::abs(road.WidthAt(distance) - width) < Slack;
    };
    plan.entry.Require(
        span.to <= EndOfOpenRoad(road) && std::ranges::all_of(road.Stations(span, 1), isLikeTheStart),
        "distance",
        Format("needs straight, level road of one width, and no other set piece, from {} to {}", span.from,
               span.to));
}

int ReadQuality(const PiecePlan& plan) {
    constexpr int Finest = 10000;
    const int quality = plan.entry.Get("quality", 200);
    plan.entry.Require(quality > 0 && quality <= Finest, "quality", Format("must be from 1 to {}", Finest));
    return quality;
}

float OffsetFacing(const Transform& piece) {
    // A yaw of 0 gives 0.75, and 90 gives 1, which wraps to 0.
    return Repeat(0.75f + piece.Rotation().EulerAngles().y / 360, 1);
}

// `z` is where a ball's centre is when its front touches the gate: the near face stands one ball
// radius further on. The box is 1 wider than the road on either side.
BoxCollider& AddGate(SceneObject& root, std::string name, float width, float z, float bottom) {
    constexpr float Height = 14, Thickness = 0.2f, BallRadius = 0.5f;
    return AddTriggerBox(root, std::move(name), {0, bottom + Height / 2, z + BallRadius + Thickness / 2},
                         {width + 2, Height, Thickness});
}

BoxCollider& AddSlope(SceneObject& root, Vec3 from, Vec3 to, float width) {
    constexpr float Thickness = 2;
    const Quat rotation = Quat::LookRotation(to - from);
    // `from` and `to` lie on the upper face, so the box's centre moves half its thickness down
    // along its own normal, not straight down.
    return AddFloorBox(root, (from + to) / 2 - rotation * Vec3::Up * (Thickness / 2),
                       {width, Thickness, Distance(from, to)}, rotation);
}

void AddBackFence(SceneObject& root, Vec3 point, float width) {
    const Vec3 size{width + 2 * WallThickness, 4, WallThickness};
    // The front face passes through `point`, and the fence lies behind it. The extra width covers
    // the ends of a wall on either side.
    AddWallBox(root, point - Vec3::Forward * (size.z / 2), size).isFence = true;
}

void CatchStrays(SceneObject& root, Bounds space, const Collider& gate) {
    // Worked out once, here, so the gate and the root must already be in their final places.
    const Vec3 start = gate.transform.Position().WithY(root.transform.Position().y + RestingHeight);
    OnBallEnter(root, AddTriggerBox(root, "Strays", space.Center(), space.Size()), [start](Ball& ball) {
        if (!ball.IsFree())
            ball.Body().MoveTo(start);
    });
}

std::shared_ptr<Mesh> FlowLane(std::span<const Affine> frames, float width) {
    constexpr float Hover = 0.04f;
    return MeshBuilder()
        .Sweep({{-width / 2, Hover}, {width / 2, Hover}}, frames)
        .Edit([width](Vertex& vertex) { vertex.uv = vertex.uv / width; })
        .Build();
}

SceneObject& AddFlowArrows(SceneObject& parent, std::shared_ptr<Mesh> lane) {
    const auto arrows = Cached([] {
        return Material::Make({.texture = Texture::From(Image::Paint(128, 128, PaintFlowArrow)),
                               .scroll = {0, 2},
                               .isLit = false,
                               .blend = Blend::Transparent,
                               .order = -2});
    });
    SceneObject& object = parent.AddChild("Arrows");
    object.Add<MeshRenderer>(std::move(lane), arrows);
    return object;
}

void AddPennants(SceneObject& root, float width, float z, Color color) {
    const auto mesh = Cached(std::tuple(color.r, color.g, color.b), [color] { return PennantMesh(color); });
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& pennant = root.AddChild("Pennant", {side * (width + RailWidth) / 2, 0, z});
        pennant.Add<MeshRenderer>(mesh);
        const auto flutter = [&pennant, side](float t) {
            // The right pennant is turned by 0 and the left by 180 degrees, so both fly outward.
            // Adding the side to the phase keeps them from swinging in step.
            pennant.transform.SetLocalRotation(Quat::Yaw(90 - 90 * side + 16 * std::sin(2 * Pi * t + side)));
        };
        Loop(pennant, 1.3f, flutter);
    }
}

Vec3 AroundRectangle(Vec2 size, float degrees, float squareness) {
    const float x = std::sin(Radians(degrees)), z = std::cos(Radians(degrees));
    // Dividing by this norm moves a point of the circle onto a rounded square, which `size` then
    // stretches. For size (8, 4), 45 degrees and a squareness of 4, the norm is 0.84 and the point
    // (3.36, 0, 1.68); an ellipse would give (2.83, 0, 1.41). Sine and cosine are not both 0, so
    // neither is the norm.
    const float norm =
        std::pow(std::pow(std::abs(x), squareness) + std::pow(std::abs(z), squareness), 1 / squareness);
    return Vec3{x * size.x, 0, z * size.y} / (2 * norm);
}

}  // namespace Cascade
