/*
 * Builds a pad that speeds balls up. ReadSpeeder fits the width to the road, limits the power
 * settings and keeps clones off the pad. Its closure adds the model, a trigger box and the Speeder
 * that holds the settings.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Cached.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "run/obstacles/Speeder.h"
#include "scenes/models/Paints.h"
#include "scenes/obstacles/Obstacles.h"

namespace Cascade {
namespace {

using namespace Paints;

constexpr float PadLength = 4;
constexpr float Rim = 0.22f;
constexpr float LaneWidth = 3;  ///< A wide pad has several arrows abreast, as one would be too flat to point.

/// One arrowhead that points along v, with a trail that fades behind it.
Color PaintArrow(Vec2 uv) {
    // Away from the middle the phase runs ahead by up to 0.55, so the yellow band starts at v =
    // 0.62 in the middle but at 0.07 on the edges, which makes a point along v. Both edges match,
    // so lanes join without a seam.
    const float phase = Repeat(uv.y + std::abs(uv.x - 0.5f) * 1.1f, 1);
    return phase > 0.62f ? Color::Hex(0xF4FF6B)
                         : Lerp(Color::Hex(0x0A8F4E), Color::Hex(0x2BE06B), phase / 0.62f);
}

void AddPad(SceneObject& pad, float width) {
    pad.Add<MeshRenderer>(Cached(width, [width] {
        // The white plate sticks out by Rim on each side of the arrows.
        const auto outline = Outlines::RoundedRectangle({width + 2 * Rim, PadLength + 2 * Rim}, 0.4f);
        return MeshBuilder().Extrude(outline, 0.1f, 0.04f, {.turn = {90, 0, 0}, .color = White}).Build();
    }));
    const auto arrows = Cached([] {
        return Material::Make({.texture = Texture::From(Image::Paint(128, 128, PaintArrow)),
                               .tiling = {1, 2.5f},
                               .scroll = {0, 2.5f},
                               .isLit = false});
    });
    const auto lanes = Cached(width, [width] {
        // A whole number of lanes, so that no arrow is cut: a width of 5 gives 2, and a width of 1
        // still gives 1.
        const float count = std::max(1.0f, std::round(width / LaneWidth));
        return MeshBuilder()
            .Plane({width, PadLength})
            .Edit([count](Vertex& vertex) { vertex.uv.x *= count; })
            .Build();
    });
    pad.AddChild("Arrows", {0, 0.065f, 0}).Add<MeshRenderer>(lanes, arrows);
}

}  // namespace

PieceBuild ReadSpeeder(PiecePlan& plan) {
    // The pad is centred on its offset, so a road 8 wide with an offset of 2 leaves 4.
    const float room = plan.road.WidthAt(plan.spot.distance) - 2 * std::abs(plan.spot.offset);
    const float width = plan.Between("width", 1, room, std::min(room, 3.0f));
    const float power = plan.Between("power", 0, Speeder::PowerLimit, 1000);
    const float maxPower = plan.Between("maxPower", 0, Speeder::PowerLimit, 1000);
    const float powerDuration = plan.Between("powerDuration", 0, Speeder::DurationLimit, 2);
    plan.KeepClear(std::max(width, PadLength) / 2);

    return [=, distance = plan.spot.distance, yaw = plan.yaw](SceneObject& root, const RoadLayout& road) {
        SceneObject& pad = root.AddChild("Pad");
        // Only the model is turned here; the trigger sits on the root and keeps its axes.
        pad.transform.SetRotation(road.RotationAt(distance) * Quat::Yaw(yaw));
        AddPad(pad, width);

        auto& trigger = root.Add<BoxCollider>();
        trigger.isTrigger = true;
        trigger.center = {0, 0.5f, 0};
        // Half a unit shorter than the pad at each end, so a ball is well on it before it counts.
        trigger.size = {width, 2, PadLength - 1};

        auto& speeder = root.Add<Speeder>();
        speeder.power = power;
        speeder.maxPower = maxPower;
        speeder.powerDuration = powerDuration;
    };
}

}  // namespace Cascade
