// A road's centre line: a chain of short straight segments in world space. Every ball asks it for the closest
// point several times a second, so the segments sit in a tree of boxes and a query visits only a few.
#pragma once

#include "engine/math/Quat.h"

#include <vector>

namespace Engine {

/// What a distance before the start or past the end stands for.
enum class EndRule {
    Loop,     ///< The road begins again.
    Reverse,  ///< The road is walked back and forth.
    Stop      ///< The nearer end.
};

/// Distances are world units along the line, from its start.
class RoadPath {
public:
    /// Repeated points are dropped. With fewer than two left the path has no length, and faces +z.
    explicit RoadPath(const std::vector<Vec3>& points);

    float Length() const { return vertices.back().distance; }

    Vec3 PointAt(float distance, EndRule rule = EndRule::Stop) const;
    /// Of length 1, toward the road's end. It turns smoothly from one segment to the next.
    Vec3 DirectionAt(float distance, EndRule rule = EndRule::Stop) const;
    /// Forward along the road and up along its normal. Roads do not bank.
    Quat RotationAt(float distance, EndRule rule = EndRule::Stop) const;

    /// Of the line's point nearest to `point`, however far away that is; 0 for a point that is not finite.
    float ClosestDistance(Vec3 point) const;

private:
    struct Vertex {
        Vec3 point;
        Vec3 direction;
        float distance;
    };

    /// A fraction of the way from one vertex to the next.
    struct Place {
        const Vertex &from, &to;
        float fraction;
    };

    /// Bounds the segments [first, end). Unless it is a leaf, its first half follows it in `nodes`.
    struct Node {
        Bounds bounds;
        int first, end;
        int secondHalf = 0;  ///< 0 for a leaf.
    };

    struct Nearest {
        float gapSquared;
        float distance;
    };

    Place Locate(float distance, EndRule rule) const;
    int AddNode(int first, int end);
    void Search(int index, Vec3 point, Nearest& nearest) const;

    std::vector<Vertex> vertices;  ///< Never empty.
    std::vector<Node> nodes;
};

}  // namespace Engine
