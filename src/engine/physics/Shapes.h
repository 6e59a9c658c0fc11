// The shapes of colliders, and the distances between shapes.
#pragma once

#include "engine/physics/Bullet.h"
#include "engine/physics/Collider.h"

#include <memory>
#include <optional>

namespace Engine {

/// At the collider's present scale, about its `center`.
std::unique_ptr<btConvexShape> MakeShape(const Collider& collider);
/// Where that shape stands in the world.
btTransform PoseOf(const Collider& collider);

/// Whether two places or scales differ by more than rounding does.
inline bool Differ(Vec3 a, Vec3 b) {
    return (a - b).LengthSquared() > 1e-6f;
}

inline bool IsSphere(const btCollisionShape& shape) {
    return shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

inline float RadiusOf(const btCollisionShape& sphere) {
    return static_cast<const btSphereShape&>(sphere).getRadius();
}

/// A convex shape at its place in the world.
struct Solid {
    const btConvexShape& shape;
    btTransform pose;
};

/// What lies between something and a solid.
struct Gap {
    float distance;    ///< Negative where they overlap.
    btVector3 point;   ///< On the solid.
    btVector3 normal;  ///< Out of the solid. Zero between spheres with one centre.
};

Gap MeasureGap(const btVector3& center, float radius, const Solid& solid);
Gap MeasureGap(const Solid& other, const Solid& solid);

struct Impact {
    float fraction;  ///< Of the travel; 0 for a sphere that touches from the start.
    Gap gap;
};

std::optional<Impact> SweepSphere(const btVector3& center, float radius, const btVector3& travel,
                                  const Solid& solid);

}  // namespace Engine
