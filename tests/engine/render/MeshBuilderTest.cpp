/*
 * Checks the shapes of MeshBuilder by measuring them. Solids lists models with the volumes that
 * geometry gives them, and two tests run through that list: one compares the enclosed volume, the
 * other holds the normals against the faces. A last test checks how a builder placed inside
 * another is moved and tinted. A new shape is covered by both measurements once it is added to the
 * list.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Takes three indices at a time, so their count must be a multiple of 3. An index past the
// vertices throws.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        visit(mesh.vertices.at(mesh.indices[i]), mesh.vertices.at(mesh.indices[i + 1]),
              mesh.vertices.at(mesh.indices[i + 2]));
}

/// Right only for a mesh with no holes and every face turned outward. It is measured from far outside, so
/// that no face can go missing unnoticed.
float VolumeOf(const Mesh& mesh) {
    constexpr Vec3 From{7, -5, 6};
    float volume = 0;
    ForEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        // Each triangle spans a tetrahedron with From. Faces turned away from From add their
        // volume and faces turned toward it subtract theirs, which leaves what the mesh encloses.
        volume += Dot(a.position - From, Cross(b.position - a.position, c.position - a.position)) / 6;
    });
    return volume;
}

struct Solid {
    const char* name;
    MeshBuilder model;
    float volume;
};

std::vector<Solid> Solids() {
    const MeshPart fine{.sides = 64};
    const float ball = 4 * Pi / 3;
    const MeshBuilder::Outline bracket{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Affine straight[]{{}, {.origin = {0, 0, 1}}, {.origin = {0, 0, 3}}};
    const auto globe = [](Vec2 uv) { return Quat::Euler({90 - 180 * uv.y, -360 * uv.x, 0}) * Vec3::Forward; };
    // Rounded by its full half width, the 4 by 2 by 2 box is a ball plus a cylinder of length 2.
    // The torus has 2 * Pi^2 * 2 * 0.5^2 = Pi^2. The bracket's area is 3, so it gives 6 over a
    // depth of 2 and 9 along a path of 3. The mirrored box would measure -12 if its faces were not
    // turned back.
    return {
        {"box", MeshBuilder().Box({1, 2, 3}), 6},
        {"mirrored box", MeshBuilder().Box({1, 2, 3}, {.turn = {10, 20, 30}, .scale = {-2, 1, 1}}), 12},
        {"rounded box", MeshBuilder().RoundedBox({4, 2, 2}, 1, fine), ball + 2 * Pi},
        {"stretched sphere", MeshBuilder().Sphere(1, {.scale = {3, 1, 1}, .sides = 64}), 3 * ball},
        {"faceted sphere", MeshBuilder().Sphere(1, {.sides = 64, .isFlat = true}), ball},
        {"dome", MeshBuilder().Dome(1, fine), ball / 2},
        {"cylinder", MeshBuilder().Cylinder(1, 2, fine), 2 * Pi},
        {"rounded cylinder", MeshBuilder().RoundedCylinder(1, 2, 1, fine), ball},
        {"cone", MeshBuilder().Cone(1, 0, 3, fine), Pi},
        {"capsule", MeshBuilder().Capsule(1, 4, fine), ball + 2 * Pi},
        {"upright rod", MeshBuilder().Rod({0, 1, 0}, {0, 3, 0}, 1, fine), ball + 2 * Pi},
        {"torus", MeshBuilder().Torus(2, 0.5f, fine), Pi * Pi},
        {"concave extrusion", MeshBuilder().Extrude(bracket, 2), 6},
        {"bevelled star", MeshBuilder().Extrude(Outlines::Star(4, 2, 1), 1, 0.03f), 8 * std::sin(Pi / 4)},
        {"sweep", MeshBuilder().Sweep(Outlines::Loop(bracket), straight), 9},
        {"upright tube", MeshBuilder().Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 1, {.sides = 128}), 2 * Pi},
        {"surface", MeshBuilder().Surface(64, 32, globe), ball},
    };
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutward) {
    // Flat sides cut a little off round shapes: a 64-sided circle lacks about 0.16 percent of its
    // area. The tolerance of 1.5 percent leaves room for that.
    for (const auto& [name, model, volume] : Solids())
        EXPECT_NEAR(VolumeOf(*model.Build()), volume, 0.015f * volume) << name;
}

TEST(MeshBuilder, NormalsStandOnTheFrontOfTheirFaces) {
    for (const Solid& solid : Solids()) {
        float worst = 1;
        ForEachTriangle(*solid.model.Build(), [&](const Vertex& a, const Vertex& b, const Vertex& c) {
            const Vec3 face = Cross(b.position - a.position, c.position - a.position);
            for (const Vertex& corner : {a, b, c})
                worst = std::min(worst, Dot(corner.normal, face / face.Length()));
        });
        // The worst corner may lean about 32 degrees from its face, as smooth shading needs. A
        // normal on the back would give a negative value.
        EXPECT_GT(worst, 0.85f) << solid.name;
    }
}

TEST(MeshBuilder, MergedPartsKeepTheirPlacesAndTakeTheTint) {
    MeshBuilder arm;
    arm.Box(Vec3::One, {.at = {0, 0, 2}, .color = {1, 1, 0}});

    const auto mesh =
        MeshBuilder().Add(arm, {.at = {0, 5, 0}, .turn = {0, 90, 0}, .color = {0, 1, 1}}).Build();

    // The quarter turn takes {0, 0, 2} to {2, 0, 0}, and the outer offset then lifts it by 5.
    // Colours multiply: {1, 1, 0} by {0, 1, 1} leaves green.
    EXPECT_LT(Distance(mesh->bounds.Center(), {2, 5, 0}), 1e-4f);
    EXPECT_EQ(mesh->vertices.front().color, (Pixel{0, 255, 0, 255}));
}

}  // namespace
}  // namespace Engine
