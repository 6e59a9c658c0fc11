// The shapes that are made by spinning, raising or carrying an outline.
#include "engine/render/MeshBuilder.h"

#include <numeric>

namespace Engine {
namespace {

using Outline = MeshBuilder::Outline;

// Compared with the dot product of two unit normals: a turn of 45 degrees (0.71) is shaded
// smoothly, one of 60 (0.5) gets an edge.
constexpr float SharpCornerCosine = 0.64f;  // 50 degrees

struct OutlinePoint {
    Vec2 position;
    Vec2 normal;  ///< To the left of the way that the outline runs.
    // Length of outline from its start to here, which Lathe and Sweep turn into a texture
    // coordinate.
    float distance;
};

bool Coincide(Vec2 a, Vec2 b) {
    return (a - b).Length() < 1e-5f;
}

// Above 0 when b points to the left of a, below 0 when it points to the right.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A way of (1, 0) gives (0, 1). The points must be apart, as the result is divided by their
// distance.
Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    return Vec2{-way.y, way.x} / way.Length();
}

// Only neighbours are compared, so a last point that repeats the first stays, and IsLoop can still
// find it.
Outline WithoutRepeats(Outline outline) {
    outline.erase(std::unique(outline.begin(), outline.end(), Coincide), outline.end());
    return outline;
}

// The smallest loop is a triangle: three corners and the first one again.
bool IsLoop(const Outline& outline) {
    return outline.size() > 3 && Coincide(outline.front(), outline.back());
}

/// Clockwise, with no point twice.
Outline AsPolygon(const Outline& outline) {
    Outline polygon = WithoutRepeats(outline);
    if (IsLoop(polygon))
        polygon.pop_back();
    // Twice the signed area, above 0 for a counter-clockwise outline. Turning that round puts the
    // outside on the left, where the normals point.
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area > 0)
        std::ranges::reverse(polygon);
    return polygon;
}

/// Gives the points their normals. A sharp corner comes twice, once for each of its sides.
std::vector<OutlinePoint> Trace(const Outline& outline) {
    // A side without length has no normal, so repeats must go before any direction is taken.
    const Outline points = WithoutRepeats(outline);
    if (points.size() < 2)
        throw std::invalid_argument("An outline needs two points that are apart");
    const std::size_t last = points.size() - 1;
    const bool isLoop = IsLoop(points);
    std::vector<OutlinePoint> traced;
    float distance = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        // The indices at which the sides into and out of this point begin. In a closed square of
        // five points, point 0 comes in along side 3 and point 4 goes out along side 0. At the
        // ends of an open outline, both are the one side there is.
        const std::size_t before = i > 0 ? i - 1 : isLoop ? last - 1 : 0;
        const std::size_t after = i < last ? i : isLoop ? 0 : last - 1;
        const Vec2 in = points[before + 1] - points[before], out = points[after + 1] - points[after];
        const Vec2 inNormal = LeftOf({}, in), outNormal = LeftOf({}, out);
        distance += i > 0 ? in.Length() : 0;
        if (inNormal.x * outNormal.x + inNormal.y * outNormal.y > SharpCornerCosine) {
            // The longer side weighs more, which keeps a flat face flat beside a small bevel.
            traced.push_back({points[i], LeftOf({}, in + out), distance});
            continue;
        }
        // The first point of a sharp loop takes only its outgoing normal and the last only its
        // incoming one, so a closed square gives 8 points: 1 + 2 + 2 + 2 + 1.
        if (i > 0)
            traced.push_back({points[i], inNormal, distance});
        if (i < last)
            traced.push_back({points[i], outNormal, distance});
    }
    return traced;
}

/// How a clockwise polygon's corner moves when both its sides move out by 1, held back at needle points.
Vec2 Mitre(const Outline& polygon, Vec2 corner) {
    // The corner is found by its value, so it must be one of the polygon's own points.
    const std::size_t count = polygon.size(), i = std::ranges::find(polygon, corner) - polygon.begin();
    const Vec2 sum =
        LeftOf(polygon[(i + count - 1) % count], corner) + LeftOf(corner, polygon[(i + 1) % count]);
    // At a right angle the normals (1, 0) and (0, 1) add up to (1, 1), with a squared length of 2,
    // and the corner moves by (1, 1). The floor of 0.4 limits the move to about 3.2.
    return sum * (2 / std::max(sum.LengthSquared(), 0.4f));
}

/// Cuts a clockwise polygon into clockwise triangles, by clipping its ears.
std::vector<std::uint32_t> Triangulate(const Outline& polygon) {
    // The indices of the corners that have not been cut off yet.
    std::vector<std::uint32_t> left(polygon.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    const auto corner = [&](std::size_t i) { return left[i % left.size()]; };
    const auto isEar = [&](std::size_t i) {
        const Vec2 a = polygon[corner(i)], b = polygon[corner(i + 1)], c = polygon[corner(i + 2)];
        // An ear turns clockwise at b and holds no other remaining corner, not even on its edge.
        // Points are compared by position, so one that coincides with a, b or c does not block it.
        return Cross(b - a, c - b) < 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2 p = polygon[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) <= 0 &&
                          Cross(c - b, p - b) <= 0 && Cross(a - c, p - c) <= 0;
               });
    };
    // Each pass removes one corner, so this ends after n - 2 triangles, whatever the shape.
    while (left.size() >= 3) {
        // Only a polygon that crosses itself or has no area runs out of ears; any corner will do then.
        std::size_t i = 0;
        while (i + 1 < left.size() && !isEar(i))
            ++i;
        triangles.insert(triangles.end(), {corner(i), corner(i + 1), corner(i + 2)});
        // The ear's tip goes, which is its middle corner. Its index can wrap round to 0.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>((i + 1) % left.size()));
    }
    return triangles;
}

}  // namespace

// Spins the profile about the y axis, with x as the radius and y as the height. Each profile point
// becomes a ring of sides + 1 vertices. The normals are negated, so a profile that runs upward at
// positive x faces outward.
MeshBuilder& MeshBuilder::Lathe(const Outline& profile, const MeshPart& part) {
    const std::vector<OutlinePoint> points = Trace(profile);
    MeshBuilder shape;
    for (const auto& [position, normal, distance] : points)
        for (int side = 0; side <= part.sides; ++side) {
            // The last vertex of a ring repeats the first with u at 1 instead of 0, so the texture
            // does not run backward across the seam. The remainder makes both positions exactly
            // equal.
            const float u = static_cast<float>(side) / part.sides,
                        angle = 2 * Pi * (side % part.sides) / part.sides;
            const Vec3 out{std::cos(angle), 0, std::sin(angle)};
            // On the axis, the vertices of a ring share one place. Dropping the sideways part
            // gives a dome's top a single normal, while a steep cone's tip keeps a normal for each
            // side.
            const bool isRoundPole = std::abs(position.x) < 1e-5f && std::abs(normal.y) > 0.9f;
            shape.vertices.push_back({(out * position.x).WithY(position.y),
                                      -(out * (isRoundPole ? 0 : normal.x)).WithY(normal.y),
                                      {u, distance / points.back().distance}});
        }
    shape.Stitch(part.sides + 1, static_cast<int>(points.size()));
    return Add(shape, part);
}

// Centres the shape on z = 0 and keeps its overall depth: the bevel cuts into the outline and does
// not add to it.
MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float depth, float bevel, const MeshPart& part) {
    const Outline polygon = AsPolygon(outline);
    const std::vector<OutlinePoint> points = Trace(Outlines::Loop(polygon));
    // Beyond half the depth, the front and back bevels would pass through each other.
    bevel = std::min(bevel, depth / 2);
    // How far each ring of the side has turned toward the front (negative) or the back, in degrees.
    const std::vector<float> turns =
        bevel > 0 ? std::vector<float>{-90, -45, 0, 0, 45, 90} : std::vector<float>{0, 0};
    MeshBuilder shape;
    for (std::size_t ring = 0; ring < turns.size(); ++ring) {
        const float outward = std::cos(Radians(turns[ring])), backward = std::sin(Radians(turns[ring]));
        // With a depth of 2 and a bevel of 0.2, the rings lie at -1, -0.94, -0.8, 0.8, 0.94 and 1.
        // The two middle ones bound the straight wall.
        const float z = (ring < turns.size() / 2 ? -1 : 1) * (depth / 2 - bevel) + bevel * backward;
        for (const auto& [position, normal, distance] : points) {
            // The outermost rings move in by the whole bevel, and the middle ones stay on the
            // outline.
            const Vec2 at = position - Mitre(polygon, position) * (bevel * (1 - outward));
            shape.vertices.push_back(
                {{at.x, at.y, z}, {normal.x * outward, normal.y * outward, backward}, at});
        }
    }
    shape.Stitch(static_cast<int>(points.size()), static_cast<int>(turns.size()));

    // The same inset as that of the outermost rings, so the caps meet the sides without a gap.
    Outline face;
    for (const Vec2 corner : polygon)
        face.push_back(corner - Mitre(polygon, corner) * bevel);
    for (const float facing : {-1.0f, 1.0f})
        shape.Cap(face, {.origin = {0, 0, facing * depth / 2}}, facing);
    return Add(shape, part);
}

// Places the profile in the xy plane of each frame and joins neighbouring rings. Fewer than two
// frames add nothing.
MeshBuilder& MeshBuilder::Sweep(const Outline& profile, std::span<const Affine> frames, const MeshPart& part,
                                float startDistance) {
    if (frames.size() < 2)
        return *this;
    // A closed profile is turned clockwise to face outward and gets caps. An open one keeps its
    // direction, which decides the side that its normals point to.
    const bool isSolid = IsLoop(profile);
    const std::vector<OutlinePoint> points = Trace(isSolid ? Outlines::Loop(AsPolygon(profile)) : profile);
    MeshBuilder shape;
    float along = startDistance;
    Vec3 previous = frames.front().origin;
    for (const Affine& frame : frames) {
        // The first frame adds 0, so the first ring lies at startDistance exactly.
        along += Distance(previous, frame.origin);
        previous = frame.origin;
        for (const auto& [position, normal, distance] : points)
            shape.vertices.push_back({frame.Point({position.x, position.y, 0}),
                                      frame.ForNormals().Vector({normal.x, normal.y, 0}),
                                      {distance, along}});
    }
    shape.Stitch(static_cast<int>(points.size()), static_cast<int>(frames.size()));
    if (isSolid) {
        shape.Cap(AsPolygon(profile), frames.front(), -1);
        shape.Cap(AsPolygon(profile), frames.back(), 1);
    }
    // Mirroring turns the triangles inside out, and reversing the whole list flips each of them
    // back. Only the first frame is asked, so the frames must be all mirrored or all not.
    if (frames.front().IsMirrored())
        std::ranges::reverse(shape.indices);
    return Add(shape, part);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& points, float radius, const MeshPart& part) {
    std::vector<Affine> frames;
    Vec3 up = Vec3::Up;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // An inner point looks from its previous neighbour to its next one, which halves the bend
        // between the two pieces of pipe. The ends look along their only piece.
        const Vec3 way = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        // Each frame keeps as near to the last as it can, so that the pipe never twists.
        frames.push_back(Affine::From(points[i], Quat::LookRotation(way, up)));
        up = frames.back().y;
    }
    // A part with 24 sides gives a pipe with 12, and one with 10 sides gives 8.
    return Sweep(Outlines::Loop(Outlines::Circle(radius, std::max(8, part.sides / 2))), frames, part);
}

// Needs a clockwise polygon, as Triangulate does. The cap has vertices of its own, so its flat
// normal does not mix with those of the sides.
void MeshBuilder::Cap(const Outline& polygon, const Affine& placement, float facing) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2 corner : polygon)
        vertices.push_back({placement.Point({corner.x, corner.y, 0}), placement.z * facing, corner});
    std::vector<std::uint32_t> triangles = Triangulate(polygon);
    // Reversing the list flips every triangle, so the two ends of a shape wind alike when each is
    // seen from outside.
    if (facing > 0)
        std::ranges::reverse(triangles);
    for (const std::uint32_t index : triangles)
        indices.push_back(first + index);
}

}  // namespace Engine
