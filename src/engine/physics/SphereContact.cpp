/*
 * Gives Bullet a contact test of its own for a sphere against a convex shape. processCollision
 * decides which side is the ball, FindContact measures the gap or foresees an impact within the
 * step, and Record writes the result as the manifold's single point. The manifold is made at the
 * first contact, emptied when the two part and released with the algorithm.
 */
#include "engine/physics/SphereContact.h"

#include "engine/math/Random.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace Engine {
namespace {

constexpr float TouchingGap = 0.002f;

const btRigidBody& BodyOf(const btCollisionObjectWrapper& wrapper) {
    return *btRigidBody::upcast(wrapper.getCollisionObject());
}

// True of a body that cannot rise or fall: it has no inverse mass, or its linear factor takes y
// out of its motion.
bool HoldsHeight(const btRigidBody& body) {
    return body.getInvMass() == 0 || body.getLinearFactor().y() == 0;
}

btVector3 RandomLevelDirection() {
    return ToBullet(Quat::Yaw(Random().Range(0, 360)) * Vec3::Forward);
}

/// The wall that would have the ball too deep in it by the end of the step, as if it were touching now.
std::optional<Gap> ForeseeImpact(const btCollisionObjectWrapper& ball, const Solid& wall, float gapNow,
                                 float seconds) {
    const float radius = RadiusOf(*ball.getCollisionShape());
    const btVector3 travel = BodyOf(ball).getLinearVelocity() * seconds;
    // The sweep uses a shrunken ball that starts this far from the wall, so a shorter travel
    // cannot reach it. With radius 0.5 and a gap of 0.1, that is 0.1 + 0.25 = 0.35.
    if (travel.length() < gapNow + radius * SphereContact::DeepestSink)
        return {};
    const auto impact = SweepSphere(ball.getWorldTransform().getOrigin(),
                                    radius * (1 - SphereContact::DeepestSink), travel, wall);
    if (!impact)
        return {};
    return Gap{gapNow, impact->gap.point, impact->gap.normal};
}

std::optional<Gap> FindContact(const btCollisionObjectWrapper& ball, const btCollisionObjectWrapper& other,
                               float seconds) {
    const Solid solid{static_cast<const btConvexShape&>(*other.getCollisionShape()),
                      other.getWorldTransform()};
    std::optional<Gap> gap =
        MeasureGap(ball.getWorldTransform().getOrigin(), RadiusOf(*ball.getCollisionShape()), solid);
    // The sweep takes the wall to stand still, so an impact is foreseen only against a body
    // without inverse mass.
    if (gap->distance > TouchingGap)
        gap = BodyOf(other).getInvMass() == 0 ? ForeseeImpact(ball, solid, gap->distance, seconds)
                                              : std::nullopt;
    if (!gap)
        return {};

    if (HoldsHeight(BodyOf(ball)) && HoldsHeight(BodyOf(other))) {
        constexpr float Underfoot = 0.9f;
        // Neither body can rise or fall, so a push from a floor or ceiling would do nothing.
        // Spheres pass, as one right above another must still be parted sideways.
        if (!IsSphere(solid.shape) && std::abs(gap->normal.y()) > Underfoot)
            return {};
        // The level part is brought back to unit length below: (0.6, 0.8, 0) becomes (1, 0, 0). A
        // vertical normal becomes zero and gets a random direction.
        gap->normal.setY(0);
    }
    // Balls born on one spot would otherwise all part along the same line.
    gap->normal = gap->normal.length2() > 1e-8f ? gap->normal.normalized() : RandomLevelDirection();
    return gap;
}

struct Factory final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper*,
                                                   const btCollisionObjectWrapper*) override {
        // Bullet destroys an algorithm in place and returns its memory to the dispatcher, so the
        // memory has to come from there.
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereContact));
        return std::construct_at(static_cast<SphereContact*>(memory), info);
    }
};

}  // namespace

void SphereContact::Register(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps only a pointer, so the factory must outlive it.
    static Factory factory;
    for (const int type : {SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                           CONVEX_HULL_SHAPE_PROXYTYPE}) {
        // Bullet looks up the creator by an ordered pair of types, so both orders are entered.
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, type, &factory);
        dispatcher.registerCollisionCreateFunc(type, SPHERE_SHAPE_PROXYTYPE, &factory);
    }
}

SphereContact::~SphereContact() {
    if (manifold)
        m_dispatcher->releaseManifold(manifold);
}

void SphereContact::processCollision(const btCollisionObjectWrapper* first,
                                     const btCollisionObjectWrapper* second, const btDispatcherInfo& step,
                                     btManifoldResult*) {
    // Of two spheres the first is the ball, unless it has no inverse mass; then it serves as the
    // wall.
    const bool isBallFirst = IsSphere(*first->getCollisionShape()) &&
                             (!IsSphere(*second->getCollisionShape()) || BodyOf(*first).getInvMass() > 0);
    const btCollisionObjectWrapper& ball = isBallFirst ? *first : *second;
    const btCollisionObjectWrapper& other = isBallFirst ? *second : *first;

    if (const std::optional<Gap> gap = FindContact(ball, other, step.m_timeStep))
        Record(ball, other, *gap);
    else if (manifold)
        manifold->setNumContacts(0);
}

void SphereContact::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold)
        manifolds.push_back(manifold);
}

void SphereContact::Record(const btCollisionObjectWrapper& ball, const btCollisionObjectWrapper& other,
                           const Gap& gap) {
    if (!manifold)
        manifold = m_dispatcher->getNewManifold(ball.getCollisionObject(), other.getCollisionObject());

    const btVector3 onBall =
        ball.getWorldTransform().getOrigin() - gap.normal * RadiusOf(*ball.getCollisionShape());
    // Local points belong to the frames of the bodies, not of the wrappers, which may stand for
    // one child of a compound.
    btManifoldPoint point(BodyOf(ball).getWorldTransform().invXform(onBall),
                          BodyOf(other).getWorldTransform().invXform(gap.point), gap.normal, gap.distance);
    point.m_positionWorldOnA = onBall;
    point.m_positionWorldOnB = gap.point;
    point.m_index0 = ball.m_index;
    point.m_index1 = other.m_index;
    // Starting from the last step's impulse is what keeps a pile from being squashed flat.
    if (manifold->getNumContacts() > 0)
        point.m_appliedImpulse = manifold->getContactPoint(0).m_appliedImpulse;

    manifold->setNumContacts(1);
    manifold->getContactPoint(0) = point;
}

}  // namespace Engine
