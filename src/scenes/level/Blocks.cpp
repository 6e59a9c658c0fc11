#include "scenes/level/Blocks.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "run/Layers.h"
#include "scenes/level/LevelChecks.h"
#include "scenes/level/Volumes.h"
#include "scenes/look/Look.h"

namespace Cascade {
namespace {

constexpr float Height = 1;      ///< Of what is seen.
constexpr float Footing = 0.6f;  ///< How far that reaches into the road, for where the road is not flat.
/// The colliders reach far above and below, so that they hold on slopes and for balls of any size.
constexpr float SolidHeight = 10;

MeshBuilder Slab(const MeshBuilder::Outline& outline, float top, float bevel) {
    const MeshPart laidFlat{.at = {0, (top - Footing) / 2, 0}, .turn = {90, 0, 0}};
    return MeshBuilder().Extrude(outline, top + Footing, bevel, laidFlat);
}

/// It is made of the rails' stuff, as it does what they do: their strong colour all round, and their pattern
/// on top.
std::shared_ptr<Mesh> WallMesh(const MeshBuilder::Outline& outline) {
    constexpr Vec2 WithinPattern{1, 0.3f};
    constexpr float PatternScale = 2.2f, PatternTurn = 25, FootShade = 0.55f;
    MeshBuilder body = Slab(outline, Height, 0.15f);
    body.Edit([=](Vertex& vertex) {
        vertex.uv = WithinPattern;
        const float shade = Lerp(FootShade, 1, InverseLerp(-Footing, Height, vertex.position.y));
        vertex.color = Pixel::From(Color::White.Shaded(shade));
    });
    // Its deeper bevel, and sides drawn in a little, keep this within the body but for a lid.
    MeshBuilder lid = Slab(outline, Height + 0.1f, 0.44f);
    lid.Edit([](Vertex& vertex) {
        vertex.position -= vertex.normal.WithY(0) * 0.06f;
        const Vec3 turned = Quat::Yaw(PatternTurn) * vertex.position * PatternScale;
        vertex.uv = {turned.x, turned.z};
    });
    return body.Add(lid).Build();
}

/// `outline` is the shape from above, with y pointing ahead of `root`.
void AddLook(SceneObject& root, const RoadLayout& road, float distance, const MeshBuilder::Outline& outline) {
    const Quat tilt = road.RotationAt(distance) * road.FacingAt(distance).Inverse();
    SceneObject& look = root.AddChild("Look");
    look.transform.SetRotation(tilt * root.transform.Rotation());
    look.Add<MeshRenderer>(WallMesh(outline), RoadLook().outSide);
}

/// For a shape that is `size` across and along, before the entry's yaw.
void ClaimGround(PiecePlan& plan, Vec2 size, float cornerRadius) {
    const Quat yaw = Quat::Yaw(plan.yaw);
    const float radius = std::min(size.x, size.y) / 2;
    const Vec3 spine = yaw * Vec3{size.x / 2 - radius, 0, size.y / 2 - radius};
    const auto [distance, offset] = plan.spot;
    const float cornerReach = (radius - cornerRadius) * (std::sqrt(2.0f) - 1);
    plan.KeepClear({{distance - spine.z, offset - spine.x}, {distance + spine.z, offset + spine.x}},
                   radius + cornerReach);

    const Vec3 across = yaw * Vec3::Right * (size.x / 2 - cornerRadius);
    const Vec3 along = yaw * Vec3::Forward * (size.y / 2 - cornerRadius);
    const float reach = std::abs(across.x) + std::abs(along.x) + cornerRadius;
    plan.entry.Require(plan.road.WidthAt(distance) / 2 + std::abs(offset) - reach >= CloneSpacing, "width",
                       Format("must leave a way past that is at least {} wide", CloneSpacing));
}

}  // namespace

PieceBuild ReadBlock(PiecePlan& plan) {
    constexpr float CornerRadius = 0.45f;
    const Vec2 size{plan.Between("width", 1, 14, 3), plan.Between("length", 1, 20, 1.5f)};
    ClaimGround(plan, size, CornerRadius);
    return [size, distance = plan.spot.distance](SceneObject& root, const RoadLayout& road) {
        AddLook(root, road, distance, Outlines::RoundedRectangle(size, CornerRadius));
        AddWallBox(root, {}, {size.x, SolidHeight, size.y});
    };
}

PieceBuild ReadIsland(PiecePlan& plan) {
    const float width = plan.Between("width", 1, 12, 2);
    const Vec2 size{width, plan.Between("length", width, 20, width)};
    ClaimGround(plan, size, width / 2);
    return [size, distance = plan.spot.distance](SceneObject& root, const RoadLayout& road) {
        const float radius = size.x / 2, straight = size.y - size.x;
        AddLook(root, road, distance, Outlines::RoundedRectangle(size, radius * 0.99f, 32));
        const auto addEnd = [&](float z) {
            auto& end = root.AddChild("End", {0, 0, z}).Add<CapsuleCollider>();
            end.radius = radius;
            end.height = SolidHeight + size.x;
            Layers::MakeWall(end);
        };
        addEnd(-straight / 2);
        if (straight > 0) {
            AddWallBox(root, {}, {size.x, SolidHeight, straight});
            addEnd(straight / 2);
        }
    };
}

PieceBuild ReadDeflector(PiecePlan& plan) {
    const std::string side = plan.entry["side"].As<std::string>();
    plan.entry.Require(side == "left" || side == "right", "side", "must be left or right");
    const float sign = side == "left" ? -1 : 1;
    const RoadSpan face = plan.Span(6);
    const float depth = plan.Between("depth", 1, plan.road.WidthAt(face.to) - CloneSpacing, 2.5f);

    const auto fromRail = [&](float distance, float inward) {
        return RoadSpot{distance, sign * (plan.road.WidthAt(distance) / 2 - inward)};
    };
    // The two corners at the rail are buried in it, so that no ball finds an edge there.
    constexpr float Buried = 0.45f;
    const float back = face.to + depth / 2;
    const std::vector corners{fromRail(face.from, -Buried), fromRail(face.to, depth),
                              fromRail(back, -Buried)};
    plan.KeepClear(corners, 0);
    plan.KeepClear({corners.front(), fromRail(face.to, depth / 2)}, depth / 4);

    return [corners, distance = face.Middle()](SceneObject& root, const RoadLayout& road) {
        root.transform.SetPosition(road.PointAt({distance}));
        auto& solid = root.AddChild("Wall").Add<ConvexCollider>();
        Layers::MakeWall(solid);
        MeshBuilder::Outline outline;
        for (const RoadSpot corner : corners) {
            const Vec3 point = root.transform.ToLocal(road.PointAt(corner));
            outline.push_back({point.x, point.z});
            solid.points.insert(solid.points.end(),
                                {point.WithY(-SolidHeight / 2), point.WithY(SolidHeight / 2)});
        }
        AddLook(root, road, distance, outline);
    };
}

}  // namespace Cascade
