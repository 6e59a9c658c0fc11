/*
 * Collects designers' marks as geometry in one mesh builder and turns them into a scene object.
 * Components add theirs through CollectFromScenes, and Show builds the mesh from whatever has been
 * drawn by then. Showing does not empty the pen, so a second call makes another object with the
 * same marks and any added since.
 */
#include "engine/render/AuthoringMarks.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Engine {

void MarkPen::Line(Vec3 from, Vec3 to, Color color) {
    marks.Rod(from, to, lineWidth / 2, {.color = color, .sides = 4});
}

// Leaves the line open, and draws nothing for fewer than two points.
void MarkPen::Polyline(std::span<const Vec3> points, Color color) {
    for (std::size_t i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i], color);
}

void MarkPen::Sphere(Vec3 center, float radius, Color color) {
    marks.Sphere(radius, {.at = center, .color = color});
}

void MarkPen::WireSphere(Vec3 center, float radius, Color color) {
    for (const Vec3 turn : {Vec3{}, Vec3{90, 0, 0}, Vec3{0, 0, 90}})
        marks.Torus(radius, lineWidth / 2, {.at = center, .turn = turn, .color = color, .sides = 24});
}

void MarkPen::WireBox(Vec3 center, Vec3 size, Color color, Quat rotation) {
    // Bits 1, 2 and 4 choose the far side in x, y and z: 5 gives (0.5, -0.5, 0.5), scaled by the
    // size and then rotated about the center.
    const auto corner = [&](int bits) {
        const Vec3 side{bits & 1 ? 0.5f : -0.5f, bits & 2 ? 0.5f : -0.5f, bits & 4 ? 0.5f : -0.5f};
        return center + rotation * (side * size);
    };
    for (int bits = 0; bits < 8; ++bits)
        for (const int axis : {1, 2, 4})
            if (!(bits & axis))
                Line(corner(bits), corner(bits | axis), color);
}

void MarkPen::CollectFromScenes() {
    for (const Ref<Component>& component : FindAll<Component>())
        if (auto* marked = dynamic_cast<AuthoringMarks*>(component.Get()))
            marked->DrawMarks(*this);
}

SceneObject& MarkPen::Show() const {
    SceneObject& object = SceneObject::Create("Authoring marks");
    object.Add<MeshRenderer>(marks.Build(), Material::Make({.isLit = false,
                                                            .blend = Blend::Transparent,
                                                            .order = std::numeric_limits<int>::max(),
                                                            .isHazy = false,
                                                            .showsThrough = true}));
    return object;
}

}  // namespace Engine
