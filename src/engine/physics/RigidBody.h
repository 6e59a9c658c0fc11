#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Actor;

enum class ForceMode {
    Continuous,  ///< Acts through the next step.
    Impulse      ///< Changes the velocity at once.
};

/// What the simulation may not change about a body.
enum class Freeze {
    Nothing,
    /// A ball frozen so glides without friction, and is turned as if it rolled.
    Height,
    /// Rotation about the world's x and z axes.
    Tilt
};

/// Lets the simulation move its object. Whatever else moves the transform moves the body too, frozen or not,
/// and leaves its velocity as it is. The fields are read when it is switched on; while it is off it costs
/// nothing. Velocities are in world space and read back as soon as they are written.
class RigidBody final : public Component {
public:
    float mass = 1;
    float drag = 0;             ///< Per second: left alone, the speed falls as e^(-drag * seconds).
    float angularDrag = 0.05f;  ///< Likewise.
    bool useGravity = true;

    /// A kinematic body goes only where its transform is put, pushing others aside. It has no velocity of its
    /// own and ignores forces.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    void SetFrozen(Freeze what);

    Vec3 Position() const { return transform.Position(); }
    void MoveTo(Vec3 position);
    /// The middle of its colliders, from its position, along its own axes. Zero before its first step.
    Vec3 CenterOfMass() const { return centerOfMass; }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 newVelocity);
    /// Slows it to `maxSpeed` if it is faster.
    void LimitSpeed(float maxSpeed);
    /// Radians per second.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 newVelocity);

    void AddForce(Vec3 amount, ForceMode mode = ForceMode::Continuous);
    /// Pushes it away from a point `upwardsModifier` below `center`. The strength fades linearly with its
    /// distance from `center`, to nothing at `radius`.
    void AddExplosion(float strength, Vec3 center, float radius, float upwardsModifier, ForceMode mode);

    /// Stops it until something hits, pushes or moves it. A body that comes to rest falls asleep by itself.
    void Sleep();
    bool IsAsleep() const { return isAsleep; }

private:
    friend class Actor;
    friend class Link;
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    /// Writing what is already there wakes nothing.
    void Change(Vec3& motion, Vec3 value);

    Actor* actor = nullptr;
    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 force;
    Vec3 centerOfMass;
    Freeze frozen = Freeze::Nothing;
    bool isKinematic = false;
    bool isAsleep = false;
    bool isMotionChanged = false;  ///< Since the simulation last looked.
    bool isRebuildQueued = false;
};

}  // namespace Engine
