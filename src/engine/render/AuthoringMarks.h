#pragma once

#include "engine/render/MeshBuilder.h"

namespace Engine {

class SceneObject;

/// Draws marks for level designers, in world space.
class MarkPen {
public:
    explicit MarkPen(float lineWidth) : lineWidth(lineWidth) {}

    void Line(Vec3 from, Vec3 to, Color color);
    void Polyline(std::span<const Vec3> points, Color color);
    void Sphere(Vec3 center, float radius, Color color);
    void WireSphere(Vec3 center, float radius, Color color);
    void WireBox(Vec3 center, Vec3 size, Color color, Quat rotation = {});

    /// Lets every component on an active object draw its marks.
    void CollectFromScenes();
    /// Puts what has been drawn on a new object, to be seen over everything else.
    SceneObject& Show() const;

private:
    float lineWidth;
    MeshBuilder marks;
};

/// A component that is also this shows designers what it does, on the map of a level. Players never see it.
class AuthoringMarks {
public:
    virtual void DrawMarks(MarkPen& pen) = 0;

protected:
    ~AuthoringMarks() = default;
};

}  // namespace Engine
