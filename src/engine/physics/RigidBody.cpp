/*
 * Holds a body's motion as plain fields and leaves word for the simulation when they change.
 * Ordinary writes to velocity and force pass through Change, which wakes the body and marks its
 * motion; switching it on or off, freezing it or making it kinematic queues a rebuild of its actor
 * instead.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Simulation.h"

#include <utility>

namespace Engine {

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(isKinematic, kinematic) == kinematic)
        return;
    velocity = angularVelocity = force = {};
    isAsleep = false;
    Simulation::Current().Rebuild(*this);
}

void RigidBody::SetFrozen(Freeze what) {
    if (std::exchange(frozen, what) == what)
        return;
    isAsleep = false;
    // Writes the velocity again under the new freeze, so a body frozen in height loses its
    // vertical speed at once.
    SetVelocity(velocity);
    Simulation::Current().Rebuild(*this);
}

void RigidBody::MoveTo(Vec3 position) {
    if (position != transform.Position())
        transform.SetPosition(position);
}

void RigidBody::SetVelocity(Vec3 newVelocity) {
    Change(velocity, frozen == Freeze::Height ? newVelocity.WithY(0) : newVelocity);
}

void RigidBody::LimitSpeed(float maxSpeed) {
    SetVelocity(velocity.Limited(maxSpeed));
}

void RigidBody::SetAngularVelocity(Vec3 newVelocity) {
    Change(angularVelocity, newVelocity);
}

void RigidBody::AddForce(Vec3 amount, ForceMode mode) {
    // An impulse of 10 on a mass of 2 adds 5 to the speed, while continuous forces add up in
    // `force`.
    if (mode == ForceMode::Impulse)
        SetVelocity(velocity + amount / mass);
    else
        Change(force, force + amount);
}

void RigidBody::AddExplosion(float strength, Vec3 center, float radius, float upwardsModifier,
                             ForceMode mode) {
    const Vec3 fromCenter = Position() + transform.Rotation() * centerOfMass - center;
    // At distance 1 with a radius of 4 the share is 0.75. The upwards modifier bends only the
    // direction, not the strength.
    const float share = InverseLerp(radius, 0, fromCenter.Length());
    AddForce((fromCenter + Vec3::Up * upwardsModifier).Normalized() * (strength * share), mode);
}

void RigidBody::Sleep() {
    // Written directly, since Change would wake the body.
    velocity = angularVelocity = force = {};
    isAsleep = true;
    isMotionChanged = true;
}

void RigidBody::Change(Vec3& motion, Vec3 value) {
    if (isKinematic || motion == value)
        return;
    motion = value;
    isAsleep = false;
    isMotionChanged = true;
}

void RigidBody::OnEnable() {
    isAsleep = false;
    Simulation::Current().Rebuild(*this);
}

void RigidBody::OnDisable() {
    force = {};
    Simulation::Current().Rebuild(*this);
}

void RigidBody::OnLayerChanged() {
    if (actor)
        Simulation::Current().Rebuild(*this);
}

}  // namespace Engine
