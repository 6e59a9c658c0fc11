// Models are put together from simple shapes, each with a place and a colour of its own:
//
//     MeshBuilder()
//         .Cylinder(0.2f, 1, {.at = {0, 0.5f, 0}, .color = white})
//         .Sphere(0.6f, {.at = {0, 1, 0}, .scale = {1, 0.6f, 1}, .color = red})
//         .Build();
//
// A shape is centred on its origin, and a round one stands along y. Triangles are what software drawing pays
// for: keep a prop to several hundred, with few `sides` on small parts.
#pragma once

#include "engine/math/Affine.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Where one shape goes in its model, and how it is painted.
struct MeshPart {
    Vec3 at;
    Vec3 turn;               ///< Euler angles.
    Vec3 scale = Vec3::One;  ///< A negative one mirrors.
    Color color;
    int sides = 16;       ///< Segments of a full circle.
    bool isFlat = false;  ///< Faceted, like a cut gem.
};

class MeshBuilder {
public:
    using Outline = std::vector<Vec2>;

    /// A rectangle that faces up, with the texture's top toward +z.
    MeshBuilder& Plane(Vec2 size, const MeshPart& part = {});
    /// A rectangle that faces -z, toward a camera that is not turned.
    MeshBuilder& Card(Vec2 size, const MeshPart& part = {});
    /// Faces up. A ring, if it has a hole.
    MeshBuilder& Disc(float radius, float holeRadius = 0, const MeshPart& part = {});
    MeshBuilder& Box(Vec3 size, const MeshPart& part = {});
    /// 300 triangles at 16 sides, 108 at 8.
    MeshBuilder& RoundedBox(Vec3 size, float radius, const MeshPart& part = {});
    /// Wears a texture from `Image::PaintSphere`.
    MeshBuilder& Sphere(float radius, const MeshPart& part = {});
    /// The upper half of a sphere, closed below.
    MeshBuilder& Dome(float radius, const MeshPart& part = {});
    MeshBuilder& Cylinder(float radius, float height, const MeshPart& part = {});
    /// With both rims rounded by `bevel`.
    MeshBuilder& RoundedCylinder(float radius, float height, float bevel, const MeshPart& part = {});
    /// Pointed, for a `topRadius` of 0.
    MeshBuilder& Cone(float bottomRadius, float topRadius, float height, const MeshPart& part = {});
    /// `height` includes both caps.
    MeshBuilder& Capsule(float radius, float height, const MeshPart& part = {});
    /// A capsule whose caps are centred on two points.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, const MeshPart& part = {});
    /// Lies flat. `radius` is that of the middle of its tube.
    MeshBuilder& Torus(float radius, float tubeRadius, const MeshPart& part = {});

    /// Spins a profile of (radius, height) about y. Going up the profile, the surface faces away from the
    /// axis. Here and below, a corner of more than 50 degrees stays sharp and a gentler one is smoothed.
    MeshBuilder& Lathe(const Outline& profile, const MeshPart& part = {});
    /// A polygon in x and y, concave or not, made `depth` thick along z, with its edges rounded by `bevel`.
    MeshBuilder& Extrude(const Outline& polygon, float depth, float bevel = 0, const MeshPart& part = {});
    /// Carries a profile in x and y through `frames`, whose z points along the way. A profile that runs
    /// toward +x faces up. One that ends where it began is a solid, and gets end caps. Texture coordinates
    /// are distances: u along the profile, v along the way from `startDistance`.
    MeshBuilder& Sweep(const Outline& profile, std::span<const Affine> frames, const MeshPart& part = {},
                       float startDistance = 0);
    /// A pipe through the points.
    MeshBuilder& Tube(const std::vector<Vec3>& points, float radius, const MeshPart& part = {});
    /// Any smooth sheet: `point` is asked over the unit square. Seen from its front, u runs right and v up.
    MeshBuilder& Surface(int columns, int rows, const std::function<Vec3(Vec2 uv)>& point,
                         const MeshPart& part = {});
    /// Corners go clockwise, seen from the front; a quad's from the texture's bottom left.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color = {});
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = {});

    /// Merges another model in. The part's colour tints it.
    MeshBuilder& Add(const MeshBuilder& model, const MeshPart& part = {});
    MeshBuilder& Add(const MeshBuilder& model, const Affine& placement, Color tint);
    /// Lets `change` move or repaint every vertex so far: for gradients, bends and texture coordinates.
    MeshBuilder& Edit(const std::function<void(Vertex&)>& change);

    bool IsEmpty() const { return indices.empty(); }
    std::shared_ptr<Mesh> Build() const;

private:
    /// Joins the last `columns` x `rows` vertices, laid row by row with u to the right and v up.
    void Stitch(int columns, int rows);
    /// Closes a flat polygon, on the side of `placement`'s z that `facing` (1 or -1) gives.
    void Cap(const Outline& polygon, const Affine& placement, float facing);
    MeshBuilder Faceted() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Outlines for `Extrude` and, closed with `Loop`, for `Sweep`. All are centred and go clockwise.
namespace Outlines {

MeshBuilder::Outline Circle(float radius, int sides = 16);
MeshBuilder::Outline RoundedRectangle(Vec2 size, float radius, int sides = 16);
/// With one point straight up.
MeshBuilder::Outline Star(int points, float outerRadius, float innerRadius);
/// The outline with its first point repeated at the end.
MeshBuilder::Outline Loop(MeshBuilder::Outline outline);

}  // namespace Outlines
}  // namespace Engine
