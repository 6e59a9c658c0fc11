/*
 * Builds Bullet shapes from colliders and measures the gaps between convex solids. MeasureGap uses
 * direct formulas for a sphere against a sphere or a box, and Bullet's general GJK and EPA
 * algorithms for the rest; SweepSphere calls it again and again along a path. Gaps are signed, and
 * their point and normal belong to the solid passed last. The scale is baked into a shape, so a
 * rescaled collider needs a new one.
 */
#include "engine/physics/Shapes.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace Engine {
namespace {

constexpr float SmallestScale = 1e-3f;  ///< Tweens may scale a collider to nothing, but a shape needs volume.
constexpr float HullMargin = 0.01f;
constexpr int OneSided = 1;  ///< The user index of such a box's shape.

std::unique_ptr<btConvexShape> MakeBox(const BoxCollider& box, const btVector3& scale) {
    // Bullet takes half extents: a size of 2 at scale 3 gives 3.
    auto shape = std::make_unique<btBoxShape>(ToBullet(box.size / 2) * scale);
    if (box.isOneSided)
        shape->setUserIndex(OneSided);
    return shape;
}

std::unique_ptr<btConvexShape> MakeHull(const ConvexCollider& convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Bullet pads a hull by its margin, so the solid reaches this far beyond its points.
    hull->setMargin(HullMargin);
    // Passing false puts off the bounds, which recalcLocalAabb then works out once for all the
    // points. The scale keeps its sign here, so a negative one mirrors the hull.
    for (const Vec3 point : convex.points)
        hull->addPoint(ToBullet(point * convex.transform.Scale()), false);
    if (convex.points.empty())
        hull->addPoint({0, 0, 0}, false);
    hull->recalcLocalAabb();
    return hull;
}

Gap GapToSphere(const btVector3& point, const Solid& sphere) {
    const btVector3 away = point - sphere.pose.getOrigin();
    const float length = away.length();
    const btVector3 normal = length > SIMD_EPSILON ? away / length : btVector3(0, 0, 0);
    const float radius = RadiusOf(sphere.shape);
    return {length - radius, sphere.pose.getOrigin() + normal * radius, normal};
}

Gap GapToBox(const btVector3& point, const Solid& box) {
    const btVector3 half = static_cast<const btBoxShape&>(box.shape).getHalfExtentsWithMargin();
    const btVector3 local = box.pose.invXform(point);
    // Clamping to the half extents gives the nearest point of the box. For half extents of 1, the
    // local point (3, 0.5, 0) goes to (1, 0.5, 0), at distance 2 with normal +x. A point inside
    // stays put, which leaves a length of zero.
    btVector3 nearest = local;
    nearest.setMax(-half);
    nearest.setMin(half);

    const btVector3 away = local - nearest;
    if (const float length = away.length(); length > 1e-4f)
        return {length, box.pose(nearest), box.pose.getBasis() * (away / length)};

    // The way out is through the +x face even if another is nearer: with a half extent of 1 and a
    // local x of -0.8 the depth is 1.8.
    if (box.shape.getUserIndex() == OneSided) {
        const btVector3 front = box.pose.getBasis().getColumn(0);
        const float depth = half.x() - local.x();
        return {-depth, point + front * depth, front};
    }

    // Leaves by the nearest face. The local point (0.9, 0, -0.2) in half extents of 1 has depths
    // (0.1, 1, 0.8), so it goes out 0.1 along +x.
    const btVector3 depths = half - local.absolute();
    const int axis = depths.minAxis();
    const btVector3 normal = box.pose.getBasis().getColumn(axis) * std::copysign(1.0f, local[axis]);
    return {-depths[axis], point + normal * depths[axis], normal};
}

Gap GapBetweenAnyShapes(const Solid& other, const Solid& solid) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = other.pose;
    // The solid has to be the second shape, because Bullet reports the point and normal on B.
    input.m_transformB = solid.pose;
    btPointCollector result;
    btGjkPairDetector(&other.shape, &solid.shape, &simplex, &penetration)
        .getClosestPoints(input, result, nullptr);
    // Without an answer the shapes count as very far apart; the point and normal are only
    // placeholders.
    if (!result.m_hasResult)
        return {BT_LARGE_FLOAT, solid.pose.getOrigin(), {0, 1, 0}};
    return {result.m_distance, result.m_pointInWorld, result.m_normalOnBInWorld};
}

}  // namespace

std::unique_ptr<btConvexShape> MakeShape(const Collider& collider) {
    // Mirrored objects have negative scales, but sizes must be positive.
    btVector3 scale = ToBullet(collider.transform.Scale()).absolute();
    scale.setMax(ToBullet(Vec3::All(SmallestScale)));

    // A sphere cannot be stretched, so the largest axis sets its size.
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return std::make_unique<btSphereShape>(sphere->radius * scale[scale.maxAxis()]);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return MakeBox(*box, scale);
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        // Bullet's capsule height runs between the centres of the caps: height 2 with radius 0.5
        // gives 1. A capsule shorter than its own width becomes a sphere.
        const float radius = capsule->radius * std::max(scale.x(), scale.z());
        return std::make_unique<btCapsuleShape>(radius,
                                                std::max(capsule->height * scale.y() - 2 * radius, 0.0f));
    }
    return MakeHull(dynamic_cast<const ConvexCollider&>(collider));
}

btTransform PoseOf(const Collider& collider) {
    return ToBullet(collider.transform.ToWorld(collider.center), collider.transform.Rotation());
}

Gap MeasureGap(const btVector3& center, float radius, const Solid& solid) {
    const int type = solid.shape.getShapeType();
    if (type != SPHERE_SHAPE_PROXYTYPE && type != BOX_SHAPE_PROXYTYPE)
        return GapBetweenAnyShapes({btSphereShape(radius), btTransform(btMatrix3x3::getIdentity(), center)},
                                   solid);

    Gap gap = type == SPHERE_SHAPE_PROXYTYPE ? GapToSphere(center, solid) : GapToBox(center, solid);
    gap.distance -= radius;
    return gap;
}

Gap MeasureGap(const Solid& other, const Solid& solid) {
    return IsSphere(other.shape) ? MeasureGap(other.pose.getOrigin(), RadiusOf(other.shape), solid)
                                 : GapBetweenAnyShapes(other, solid);
}

// A convex solid lies wholly behind the plane at its nearest point, so the sphere can always safely advance
// to that plane.
std::optional<Impact> SweepSphere(const btVector3& center, float radius, const btVector3& travel,
                                  const Solid& solid) {
    constexpr int MaxAdvances = 32;
    constexpr float Touching = 1e-3f;

    float fraction = 0;
    for (int advance = 0; advance < MaxAdvances && fraction <= 1; ++advance) {
        const Gap gap = MeasureGap(center + travel * fraction, radius, solid);
        if (gap.distance < Touching)
            return Impact{fraction, gap};
        // How much of the gap the whole travel would close. A sphere moving along or away from the
        // plane can never reach the solid, so that is a miss.
        const float closing = -travel.dot(gap.normal);
        if (closing <= SIMD_EPSILON)
            break;
        // Radius 0.5, starting 5 from a wall and travelling 10 straight at it: the gap is 4.5, so
        // the fraction becomes 0.45 and the next round finds it touching. Curved or slanted solids
        // take more rounds, and running out of them counts as a miss.
        fraction += gap.distance / closing;
    }
    return {};
}

}  // namespace Engine
