/*
 * Keeps one joint component represented in the solver by a Bullet constraint. Refresh compares the
 * actors that stand for the two bodies now with those the constraint was built on, and goes
 * through Detach and Attach only when they differ. The constraint refers to both rigid bodies and
 * the solver refers to the constraint, so it has to leave the solver before any of them is
 * destroyed.
 */
#include "engine/physics/Link.h"

namespace Engine {
namespace {

/// Of a point on the body, with this step's forces counted in.
btVector3 ComingVelocity(const btRigidBody& body, const btVector3& point) {
    // The force term is the speed that the forces add in one step; torque is not counted.
    return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition()) +
           body.getTotalForce() * body.getInvMass() * Time::FixedDelta;
}

/// A point constraint that gives like a damped spring. It is integrated implicitly, unlike Bullet's own
/// springs, which blow up when they are stiff.
class Spring final : public btPoint2PointConstraint {
public:
    Spring(btRigidBody& a, btRigidBody& b, const btVector3& onA, const btVector3& onB,
           const SpringJoint& joint)
        : btPoint2PointConstraint(a, b, onA, onB), spring(joint.spring), damper(joint.damper) {}

private:
    void getInfo2(btConstraintInfo2* rows) override {
        // The solver's iteration diverges on softer rows than this; those are cheap to solve outright.
        constexpr float SoftestIterated = 0.5f;
        // With a step of 0.02, a spring of 100 and a damper of 1, resistance is 3, erp is 2/3 and
        // compliance is about 16.7. The floor keeps the divisions below finite when spring and
        // damper are both zero.
        const float resistance = std::max(damper + spring * Time::FixedDelta, SIMD_EPSILON);
        const float compliance = 1 / (resistance * Time::FixedDelta);
        rows->erp = spring * Time::FixedDelta / resistance;
        // Fills in the Jacobians, and scales the position error by the erp set above, so it has to
        // come after that.
        btPoint2PointConstraint::getInfo2(rows);

        const btVector3 onA = m_rbA.getWorldTransform()(getPivotInA());
        const btVector3 onB = m_rbB.getWorldTransform()(getPivotInB());
        const btVector3 velocity = ComingVelocity(m_rbA, onA) - ComingVelocity(m_rbB, onB);
        for (int axis = 0; axis < 3; ++axis) {
            const int row = axis * rows->rowskip;
            const btVector3 direction = btMatrix3x3::getIdentity()[axis];
            const float mobility = m_rbA.computeImpulseDenominator(onA, direction) +
                                   m_rbB.computeImpulseDenominator(onB, direction);
            // With a mobility of 2, a compliance of 0.5 goes to the iteration as a cfm of 0.25. A
            // compliance of 16.7 is too soft for that: equal limits pin the row to the impulse
            // worked out here, (error - velocity) / 18.7.
            if (compliance < SoftestIterated * mobility)
                rows->cfm[row] = compliance / mobility;
            else
                rows->m_lowerLimit[row] = rows->m_upperLimit[row] =
                    (rows->m_constraintError[row] - velocity[axis]) / (mobility + compliance);
        }
    }

    float spring;
    float damper;
};

}  // namespace

Link::Link(Joint& joint, Solver& solver)
    : joint(joint), solver(solver), body(joint.object.Get<RigidBody>()) {}

Link::~Link() {
    Detach();
}

void Link::Refresh() {
    const bool isWanted = joint && joint->IsRunning() && body && joint->connectedBody;
    Actor* own = isWanted ? body->actor : nullptr;
    Actor* connected = isWanted ? joint->connectedBody->actor : nullptr;
    if (!own || !connected || (!own->IsDynamic() && !connected->IsDynamic()))
        return Detach();
    // Bullet wakes what a moving kinematic body touches, but not what is tied to it.
    if (own->rigid.isKinematicObject())
        connected->rigid.activate();
    else if (connected->rigid.isKinematicObject())
        own->rigid.activate();
    // Comparing addresses is enough because a retired actor is still alive at this point, so a new
    // one cannot have taken its address.
    if (constraint && &constraint->getRigidBodyA() == &own->rigid &&
        &constraint->getRigidBodyB() == &connected->rigid)
        return;
    Detach();
    Attach(*own, *connected);
}

void Link::Attach(Actor& own, Actor& connected) {
    btRigidBody &a = own.rigid, &b = connected.rigid;
    const btVector3 onA = a.getWorldTransform().invXform(ToBullet(joint->transform.ToWorld(joint->anchor)));
    const btVector3 onB = b.getWorldTransform().invXform(
        ToBullet(joint->connectedBody->transform.ToWorld(joint->connectedAnchor)));

    if (const auto* limb = dynamic_cast<const RagdollJoint*>(joint.Get())) {
        // Bullet's cone-twist constraint twists about the x axis of its frames, so x is turned
        // onto the limb's axis. The rest rotation goes into the second frame, which makes the rest
        // pose the zero of swing and twist.
        const btQuaternion alongLimb = shortestArcQuat({1, 0, 0}, ToBullet(limb->axis.Normalized()));
        auto cone = std::make_unique<btConeTwistConstraint>(
            a, b, btTransform(alongLimb, onA), btTransform(ToBullet(joint->restRotation) * alongLimb, onB));
        cone->setLimit(Radians(limb->swingLimit), Radians(limb->swingLimit), Radians(limb->twistLimit));
        constraint = std::move(cone);
    } else {
        constraint = std::make_unique<Spring>(a, b, onA, onB, dynamic_cast<const SpringJoint&>(*joint));
    }
    solver.Add(*constraint);
}

void Link::Detach() {
    if (!constraint)
        return;
    // Sleeping bodies that the joint held in place would otherwise stay where they are once it is
    // gone.
    constraint->getRigidBodyA().activate();
    constraint->getRigidBodyB().activate();
    solver.Remove(*constraint);
    constraint.reset();
}

}  // namespace Engine
