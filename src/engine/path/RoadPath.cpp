/*
 * Measures a road, and finds the place at a distance along it or the distance nearest to a point.
 * The constructor gives each vertex its running distance and a blended direction, then AddNode
 * sorts the segments into a tree of boxes. PointAt and DirectionAt go through Locate, a binary
 * search by distance, while ClosestDistance goes through Search, which walks the tree.
 */
#include "engine/path/RoadPath.h"

#include <limits>

namespace Engine {
namespace {

// Points closer than this count as repeated, which keeps the divisions by a segment's length away
// from zero.
constexpr float ShortestSegment = 1e-3f;
constexpr int SegmentsPerLeaf = 4;

// Brings a distance into the road. On a length of 10, a distance of 12 becomes 2 for Loop, 8 for
// Reverse and 10 for Stop.
float ApplyEndRule(float distance, float length, EndRule rule) {
    if (rule == EndRule::Loop)
        return Repeat(distance, length);
    if (rule == EndRule::Reverse)
        return length - std::abs(Repeat(distance, 2 * length) - length);
    return distance > 0 ? std::min(distance, length) : 0;
}

// Zero inside the box. Nothing in the box can be nearer than this, which is what lets Search skip
// it.
float GapSquared(const Bounds& bounds, Vec3 point) {
    const Vec3 inside{std::clamp(point.x, bounds.min.x, bounds.max.x),
                      std::clamp(point.y, bounds.min.y, bounds.max.y),
                      std::clamp(point.z, bounds.min.z, bounds.max.z)};
    return (point - inside).LengthSquared();
}

}  // namespace

RoadPath::RoadPath(const std::vector<Vec3>& points) {
    // The loop meets the first point again at length 0 and skips it.
    vertices.push_back({points.empty() ? Vec3::Zero : points.front(), Vec3::Forward, 0});
    for (const Vec3 point : points) {
        Vertex& last = vertices.back();
        const float length = Distance(last.point, point);
        if (length < ShortestSegment)
            continue;
        const Vec3 direction = (point - last.point) / length;
        const Vec3 between = (last.direction + direction).Normalized();
        // A corner takes the mean of its two segments' directions. The first vertex has only one
        // segment, and in a full reversal the two cancel, so both take the new direction.
        last.direction = vertices.size() == 1 || between == Vec3::Zero ? direction : between;
        vertices.push_back({point, direction, last.distance + length});
    }
    AddNode(0, static_cast<int>(vertices.size()) - 1);
}

Vec3 RoadPath::PointAt(float distance, EndRule rule) const {
    const Place place = Locate(distance, rule);
    return Lerp(place.from.point, place.to.point, place.fraction);
}

Vec3 RoadPath::DirectionAt(float distance, EndRule rule) const {
    const Place place = Locate(distance, rule);
    const Vec3 blend = Lerp(place.from.direction, place.to.direction, place.fraction).Normalized();
    // Opposite directions cancel halfway between the vertices.
    return blend == Vec3::Zero ? place.to.direction : blend;
}

Quat RoadPath::RotationAt(float distance, EndRule rule) const {
    return Quat::LookRotation(DirectionAt(distance, rule));
}

float RoadPath::ClosestDistance(Vec3 point) const {
    // No comparison with a gap of NaN or infinity succeeds, so a point that is not finite keeps
    // the distance 0.
    Nearest nearest{std::numeric_limits<float>::infinity(), 0};
    Search(0, point, nearest);
    return nearest.distance;
}

RoadPath::Place RoadPath::Locate(float distance, EndRule rule) const {
    // There is no segment to search, and a length of 0 would be a divisor in Repeat.
    if (vertices.size() == 1)
        return {vertices.front(), vertices.front(), 0};
    distance = ApplyEndRule(distance, Length(), rule);
    // The search leaves out both end vertices, so `to` always has one before it, and the full
    // length falls in the last segment with a fraction of 1.
    const auto to =
        std::ranges::upper_bound(vertices.begin() + 1, vertices.end() - 1, distance, {}, &Vertex::distance);
    const auto from = to - 1;
    return {*from, *to, InverseLerp(from->distance, to->distance, distance)};
}

int RoadPath::AddNode(int first, int end) {
    Bounds bounds{vertices[first].point, vertices[first].point};
    // Includes vertex `end`, where the last segment finishes.
    for (int i = first + 1; i <= end; ++i)
        bounds.Include(vertices[i].point);
    // The node is stored before its halves, which puts the first half at `index` + 1, where Search
    // looks for it.
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({bounds, first, end});
    if (end - first > SegmentsPerLeaf) {
        const int middle = (first + end) / 2;
        AddNode(first, middle);
        const int secondHalf = AddNode(middle, end);
        // Set by index, as the calls above may have moved the nodes in memory.
        nodes[index].secondHalf = secondHalf;
    }
    return index;
}

void RoadPath::Search(int index, Vec3 point, Nearest& nearest) const {
    const Node& node = nodes[index];
    // The root is node 0 and is nobody's second half, so 0 can mark a leaf.
    if (node.secondHalf == 0) {
        for (int i = node.first; i < node.end; ++i) {
            const Vertex &from = vertices[i], &to = vertices[i + 1];
            const Vec3 along = to.point - from.point;
            // Projects the point onto the segment's line, then holds it between the two ends.
            const float fraction = Clamp01(Dot(point - from.point, along) / along.LengthSquared());
            const float gapSquared = (point - (from.point + along * fraction)).LengthSquared();
            if (gapSquared < nearest.gapSquared)
                nearest = {gapSquared, Lerp(from.distance, to.distance, fraction)};
        }
        return;
    }

    // The nearer half goes first, as what it finds usually rules out the other.
    std::pair nearer{GapSquared(nodes[index + 1].bounds, point), index + 1};
    std::pair farther{GapSquared(nodes[node.secondHalf].bounds, point), node.secondHalf};
    if (farther.first < nearer.first)
        std::swap(nearer, farther);
    // `nearest` is read again for the second half, after the first may have lowered it.
    for (const auto& [gapSquared, half] : {nearer, farther})
        if (gapSquared < nearest.gapSquared)
            Search(half, point, nearest);
}

}  // namespace Engine
