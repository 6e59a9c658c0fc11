// The shapes that are made directly. Those that come from an outline are in MeshBuilderOutlines.cpp.
#include "engine/render/MeshBuilder.h"

#include <array>

namespace Engine {
namespace {

/// Points of a circle's arc, in degrees counterclockwise from +x, both ends included.
void AppendArc(MeshBuilder::Outline& outline, Vec2 center, float radius, float from, float to, int steps) {
    // Gives steps + 1 points. When to is less than from, the arc runs clockwise.
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(from + (to - from) * i / steps);
        outline.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

/// Two steps are the fewest that still read as round.
int QuarterSteps(int sides) {
    // 16 sides give 4 steps to a quarter, and 4 sides give 2 rather than 1.
    return std::max(2, sides / 4);
}

/// The six faces of a box, each as the turn that takes the face toward -z to it.
constexpr std::array<Vec3, 6> BoxFaces{
    {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}};

Vec3 Absolute(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

/// Unlike `Normalized`, also for the tiny cross products of small triangles.
Vec3 Direction(Vec3 v) {
    const float length = v.Length();
    return length > 0 ? v / length : Vec3{};
}

// Points to the side from which a, b, c go clockwise.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    return Direction(Cross(b - a, c - a));
}

}  // namespace

MeshBuilder& MeshBuilder::Plane(Vec2 size, const MeshPart& part) {
    const auto [x, z] = size / 2;
    return Add(MeshBuilder().Quad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}), part);
}

MeshBuilder& MeshBuilder::Card(Vec2 size, const MeshPart& part) {
    const auto [x, y] = size / 2;
    return Add(MeshBuilder().Quad({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}), part);
}

MeshBuilder& MeshBuilder::Disc(float radius, float holeRadius, const MeshPart& part) {
    MeshBuilder disc;
    // The profile runs from the rim inward, which makes the surface face up. The texture is laid
    // flat over the disc, its middle at (0.5, 0.5). Editing happens in a builder of its own, as
    // Edit would otherwise change the shapes added earlier too.
    disc.Lathe({{radius, 0}, {holeRadius, 0}}, {.sides = part.sides}).Edit([radius](Vertex& vertex) {
        vertex.uv = Vec2{vertex.position.x, vertex.position.z} / (2 * radius) + Vec2{0.5f, 0.5f};
    });
    return Add(disc, part);
}

MeshBuilder& MeshBuilder::Box(Vec3 size, const MeshPart& part) {
    MeshBuilder cube;
    // Builds a cube of side 1 and stretches it afterwards. The normals stay right because each
    // face is square to an axis.
    for (const Vec3 turn : BoxFaces)
        cube.Card({1, 1}, {.at = Quat::Euler(turn) * Vec3{0, 0, -0.5f}, .turn = turn});
    return Add(cube.Edit([size](Vertex& vertex) { vertex.position = vertex.position * size; }), part);
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 size, float radius, const MeshPart& part) {
    // A larger radius would turn the flat core inside out.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    // Each face bends through half of the edges around it, and meets its neighbours there.
    const int steps = std::max(1, part.sides / 8), lines = 2 * (steps + 1);
    // At 16 sides steps is 2, and the six lines lean by -45, -22.5, 0, 0, 22.5 and 45 degrees. The
    // two upright ones in the middle bound the flat part of the face.
    const auto slope = [&](int line) {
        return std::tan(Pi / 4 * (line <= steps ? line - steps : line - steps - 1) / steps);
    };
    MeshBuilder box;
    for (const Vec3 turn : BoxFaces) {
        const Quat rotation = Quat::Euler(turn);
        // The box's size along this face's own axes: for a quarter turn about y, x and z change
        // places. Turning can make a component negative, hence Absolute.
        const Vec3 half = Absolute(rotation.Inverse() * size) / 2, core = half - Vec3::All(radius);
        for (int row = 0; row < lines; ++row)
            for (int column = 0; column < lines; ++column) {
                // On the outermost lines the slope is 1, so the normal leans halfway to the
                // neighbouring face, which arrives at the same one and leaves no visible seam.
                const Vec3 normal = Vec3{slope(column), slope(row), -1}.Normalized();
                const Vec3 corner{column <= steps ? -core.x : core.x, row <= steps ? -core.y : core.y,
                                  -core.z};
                // Each vertex lies on a ball of the given radius around the nearest corner of the
                // core.
                const Vec3 point = corner + normal * radius;
                const Vec2 uv{0.5f + point.x / (2 * half.x), 0.5f + point.y / (2 * half.y)};
                box.vertices.push_back({rotation * point, rotation * normal, uv});
            }
        // Has to follow each face directly, as Stitch joins the vertices added last.
        box.Stitch(lines, lines);
    }
    return Add(box, part);
}

MeshBuilder& MeshBuilder::Sphere(float radius, const MeshPart& part) {
    Outline profile;
    // Runs from the bottom pole to the top, so that the surface faces outward. With 6 sides the 3
    // steps bend by 60 degrees each, which Lathe would leave as sharp corners; taking normals from
    // the centre keeps the ball smooth.
    AppendArc(profile, {}, radius, -90, 90, std::max(3, part.sides / 2));
    MeshBuilder sphere;
    sphere.Lathe(profile, {.sides = part.sides}).Edit([](Vertex& v) { v.normal = Direction(v.position); });
    return Add(sphere, part);
}

MeshBuilder& MeshBuilder::Dome(float radius, const MeshPart& part) {
    // The first point, on the axis, adds the flat floor out to where the arc begins.
    Outline profile{{0, 0}};
    AppendArc(profile, {}, radius, 0, 90, QuarterSteps(part.sides));
    return Lathe(profile, part);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, const MeshPart& part) {
    return Cone(radius, radius, height, part);
}

MeshBuilder& MeshBuilder::RoundedCylinder(float radius, float height, float bevel, const MeshPart& part) {
    // Keeps the two rims from overlapping, across the axis or along the height.
    bevel = std::min({bevel, radius, height / 2});
    Outline profile{{0, -height / 2}};
    AppendArc(profile, {radius - bevel, bevel - height / 2}, bevel, -90, 0, QuarterSteps(part.sides / 2));
    AppendArc(profile, {radius - bevel, height / 2 - bevel}, bevel, 0, 90, QuarterSteps(part.sides / 2));
    profile.push_back({0, height / 2});
    return Lathe(profile, part);
}

MeshBuilder& MeshBuilder::Cone(float bottomRadius, float topRadius, float height, const MeshPart& part) {
    const float y = height / 2;
    // The three stretches of the profile are the bottom, the wall and the top.
    return Lathe({{0, -y}, {bottomRadius, -y}, {topRadius, y}, {0, y}}, part);
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, const MeshPart& part) {
    // A height of 1 with radius 0.2 puts the cap centres 0.3 from the middle. Below two radii the
    // result is a ball, taller than asked for.
    const float reach = std::max(0.0f, height / 2 - radius);
    Outline profile;
    // The wall needs no points of its own: it joins the end of this arc to the start of the next.
    AppendArc(profile, {0, -reach}, radius, -90, 0, QuarterSteps(part.sides));
    AppendArc(profile, {0, reach}, radius, 0, 90, QuarterSteps(part.sides));
    return Lathe(profile, part);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, const MeshPart& part) {
    MeshBuilder lying, rod;
    // The quarter turn lays the capsule along z, the axis that LookRotation then points from one
    // end to the other. Two radii are added because Capsule counts its caps in the height. The
    // part's own placement comes last and moves the finished rod about the model's origin.
    lying.Capsule(radius, Distance(from, to) + 2 * radius, {.turn = {90, 0, 0}, .sides = part.sides});
    return Add(rod.Add(lying, Affine::From((from + to) / 2, Quat::LookRotation(to - from)), {}), part);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, const MeshPart& part) {
    Outline profile;
    // Starts at the inner side of the tube and passes below, outside and above it.
    AppendArc(profile, {radius, 0}, tubeRadius, -180, 180, std::max(4, part.sides / 2));
    MeshBuilder torus;
    torus.Lathe(profile, {.sides = part.sides}).Edit([radius](Vertex& vertex) {
        // Normals point away from the nearest point on the tube's middle circle. For radius 1, a
        // vertex at (1.25, 0, 0) is measured from (1, 0, 0) and faces +x.
        vertex.normal = Direction(vertex.position - Direction(vertex.position.WithY(0)) * radius);
    });
    return Add(torus, part);
}

MeshBuilder& MeshBuilder::Surface(int columns, int rows, const std::function<Vec3(Vec2)>& point,
                                  const MeshPart& part) {
    // Sample centres run from 0.004 to 0.996, so a step of 0.002 to either side stays within the
    // unit square.
    constexpr float Nudge = 0.002f;
    MeshBuilder sheet;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
            // The slopes are taken a little inside the square, where a pole still has a direction.
            const Vec2 inside{Lerp(2 * Nudge, 1 - 2 * Nudge, uv.x), Lerp(2 * Nudge, 1 - 2 * Nudge, uv.y)};
            const auto slope = [&](Vec2 step) { return point(inside + step) - point(inside - step); };
            // The order of the product, v before u, makes the normal face the side from which u
            // runs right and v up.
            sheet.vertices.push_back({point(uv), Direction(Cross(slope({0, Nudge}), slope({Nudge, 0}))), uv});
        }
    sheet.Stitch(columns + 1, rows + 1);
    return Add(sheet, part);
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Vec3 normal = FaceNormal(a, b, c);
    // Corners are not shared with other triangles, so the edges stay hard.
    for (const Vec3 corner : {a, b, c}) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back({corner, normal, {}, Pixel::From(color)});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    // Crossing the diagonals uses all four corners, and still gives a direction when two
    // neighbouring corners coincide.
    const Vec3 normal = Direction(Cross(c - a, d - b));
    const Pixel paint = Pixel::From(color);
    // Taken before the insertion, because QuadIndices counts from the quad's own first corner.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {{a, normal, {0, 0}, paint},
                                     {b, normal, {0, 1}, paint},
                                     {c, normal, {1, 1}, paint},
                                     {d, normal, {1, 0}, paint}});
    for (const std::uint32_t corner : Mesh::QuadIndices)
        indices.push_back(first + corner);
    return *this;
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& model, const MeshPart& part) {
    const Affine placement = Affine::From(part.at, Quat::Euler(part.turn), part.scale);
    return Add(part.isFlat ? model.Faceted() : model, placement, part.color);
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& model, const Affine& placement, Color tint) {
    // Appending to the vertices while reading them would invalidate the loop, so a model added to
    // itself is copied first.
    if (&model == this)
        return Add(MeshBuilder(model), placement, tint);
    // Under an uneven scale normals must turn differently from the surface's points to stay
    // upright on it.
    const Affine forNormals = placement.ForNormals();
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : model.vertices)
        vertices.push_back({placement.Point(vertex.position), Direction(forNormals.Vector(vertex.normal)),
                            vertex.uv, Pixel::From(vertex.color.ToColor() * tint)});
    for (const std::uint32_t index : model.indices)
        indices.push_back(first + index);
    // Backward, every triangle winds the other way, as a mirror image must.
    if (placement.IsMirrored())
        std::reverse(indices.end() - std::ssize(model.indices), indices.end());
    return *this;
}

MeshBuilder& MeshBuilder::Edit(const std::function<void(Vertex&)>& change) {
    std::ranges::for_each(vertices, change);
    return *this;
}

// Copies the data, so the builder can be extended and built again.
std::shared_ptr<Mesh> MeshBuilder::Build() const {
    return std::make_shared<Mesh>(vertices, indices);
}

void MeshBuilder::Stitch(int columns, int rows) {
    const auto join = [this](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto apart = [this](std::uint32_t i, std::uint32_t j) {
            return Distance(vertices[i].position, vertices[j].position) > 1e-5f;
        };
        // Poles and sharp corners put two vertices in one place.
        if (apart(a, b) && apart(b, c) && apart(c, a))
            indices.insert(indices.end(), {a, b, c});
    };
    // Skips what was there before. After the second face of a rounded box at 16 sides there are 72
    // vertices, and its 36 begin at index 36.
    const std::size_t first = vertices.size() - static_cast<std::size_t>(columns) * rows;
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column) {
            const auto below = static_cast<std::uint32_t>(first + row * columns + column),
                       above = below + columns;
            // With 6 columns and first at 0, row 1 and column 2 give the triangles 8, 14, 15 and
            // 8, 15, 9, both clockwise. At a pole one of the two collapses, and join leaves it
            // out.
            join(below, above, above + 1);
            join(below, above + 1, below + 1);
        }
}

// Gives each triangle three vertices of its own, so that they can carry its face normal instead of
// a smoothed one. Colours and texture coordinates are kept.
MeshBuilder MeshBuilder::Faceted() const {
    MeshBuilder faceted;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::array corners{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        for (Vertex corner : corners) {
            corner.normal = FaceNormal(corners[0].position, corners[1].position, corners[2].position);
            faceted.indices.push_back(static_cast<std::uint32_t>(faceted.vertices.size()));
            faceted.vertices.push_back(corner);
        }
    }
    return faceted;
}

namespace Outlines {

MeshBuilder::Outline Circle(float radius, int sides) {
    MeshBuilder::Outline outline;
    // Goes clockwise from the top. The last point would repeat the first, so it is dropped; 4
    // sides give top, right, bottom and left.
    AppendArc(outline, {}, radius, 90, -270, sides);
    outline.pop_back();
    return outline;
}

MeshBuilder::Outline RoundedRectangle(Vec2 size, float radius, int sides) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    const auto [x, y] = size / 2 - Vec2{radius, radius};
    MeshBuilder::Outline outline;
    float angle = 180;
    // Starts at the top left corner, whose arc turns from 180 to 90 degrees, and goes on
    // clockwise. At 16 sides each corner gets 5 points; with a radius of 0 these coincide.
    for (const Vec2 center : {Vec2{-x, y}, Vec2{x, y}, Vec2{x, -y}, Vec2{-x, -y}}) {
        AppendArc(outline, center, radius, angle, angle - 90, QuarterSteps(sides));
        angle -= 90;
    }
    return outline;
}

MeshBuilder::Outline Star(int points, float outerRadius, float innerRadius) {
    // Five points make a circle of ten corners, 36 degrees apart. Even ones, beginning with the
    // top, move to the outer radius and odd ones to the inner.
    MeshBuilder::Outline outline = Circle(1, 2 * points);
    for (std::size_t i = 0; i < outline.size(); ++i)
        outline[i] = outline[i] * (i % 2 == 0 ? outerRadius : innerRadius);
    return outline;
}

MeshBuilder::Outline Loop(MeshBuilder::Outline outline) {
    // The outline must have at least one point.
    outline.push_back(outline.front());
    return outline;
}

}  // namespace Outlines
}  // namespace Engine
