#include "engine/render/LineRenderer.h"

#include "engine/render/DrawQueue.h"

namespace Engine {
namespace {

/// A ribbon that bends more than this at one point would pinch, so it is cut there instead.
constexpr float SharpBendCosine = 0.9f;

}  // namespace

void LineRenderer::Submit(DrawQueue& queue) const {
    if (!material)
        return;
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);

    const auto wayFrom = [this](std::size_t i) {
        return i < points.size() - 1 ? (points[i + 1] - points[i]).Normalized() : Vec3{};
    };
    // The left and right corners at one end of a stretch, joined to the neighbouring stretch if they can be.
    const auto edge = [&](Vec3 point, Vec3 way, Vec3 neighbour, float distance) {
        const Vec3 normal = facing == Facing::Up ? Vec3::Up : queue.view.ToViewer(point);
        const Vec3 joined = Dot(way, neighbour) > SharpBendCosine ? way + neighbour : way;
        const Vec3 side = Cross(normal, joined).Normalized() * (width / 2);
        const Pixel color = Pixel::From(colorAlong.Evaluate(distance / length));
        return std::pair{Vertex{point - side, normal, {0, distance}, color},
                         Vertex{point + side, normal, {1, distance}, color}};
    };

    float distance = 0;
    Vec3 lastWay;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 way = wayFrom(i);
        if (way == Vec3::Zero)
            continue;
        const auto [startLeft, startRight] = edge(points[i], way, lastWay, distance);
        distance += Distance(points[i], points[i + 1]);
        const auto [endLeft, endRight] = edge(points[i + 1], way, wayFrom(i + 1), distance);
        queue.AddQuad(*material, {startLeft, endLeft, endRight, startRight});
        lastWay = way;
    }
}

}  // namespace Engine
