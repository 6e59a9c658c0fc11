#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

class Actor;
class Collider;
class RigidBody;

/// A touch between two solid colliders, as one of them sees it.
struct Collision {
    Ref<Collider> collider;  ///< The other one.
    Vec3 point;              ///< The first contact point; for an exit, the last that there was.
    Vec3 normal;             ///< Away from the other one.
};

/// A shape that follows its transform's pose and scale. A solid one is part of the nearest `RigidBody` at or
/// above it and takes that body's layer; with no such body it is scenery, which nothing can push. Its fields
/// are read when it is switched on, and switching it off sends its exits at the next step.
class Collider : public Component {
public:
    Vec3 center;  ///< Local.
    /// Stops nothing, but notices the solid colliders of bodies, be they asleep or kinematic.
    bool isTrigger = false;
    /// A floor. Bodies whose height is frozen pass through it, as they need nothing to stand on.
    bool isGround = false;
    /// The reverse: only bodies whose height is frozen are stopped by it.
    bool isFence = false;
    float friction = 0.4f;  ///< A contact uses the mean of its two colliders' values.
    float bounce = 0;       ///< Share of the closing speed that comes back; also a mean of the two.

    /// These carry the other collider. Within a step all exits come first; "stay" is sent on every step of a
    /// touch, after "enter" on the first. A collider that nobody listens to costs no bookkeeping.
    Subject<Collider&> onTriggerEnter, onTriggerStay, onTriggerExit;
    Subject<const Collision&> onCollisionEnter, onCollisionStay, onCollisionExit;

    /// Null for scenery.
    RigidBody* Body() const;
    /// Its outline from straight above, in world space: the corners of a convex polygon, in order.
    std::vector<Vec3> Footprint() const;

protected:
    Collider() = default;

private:
    friend class Actor;
    friend class Simulation;
    friend class TouchTracker;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    bool HearsTriggers() const {
        return onTriggerEnter.HasSubscribers() || onTriggerStay.HasSubscribers() ||
               onTriggerExit.HasSubscribers();
    }
    bool HearsContacts() const {
        return onCollisionEnter.HasSubscribers() || onCollisionStay.HasSubscribers() ||
               onCollisionExit.HasSubscribers();
    }

    Actor* actor = nullptr;    ///< Its own, or its body's.
    std::uint64_t serial = 0;  ///< New each time that it is switched on, and 0 while it is off.
};

/// Scaled by the largest of its transform's three scales.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
};

/// The best shape for walls: a ball neither passes through one nor catches where two meet.
class BoxCollider final : public Collider {
public:
    Vec3 size = Vec3::One;
    /// For one of a row that makes a wall. A ball that is forced inside leaves by the +x face, where the
    /// nearest might lead only into the next box.
    bool isOneSided = false;
};

/// Stands along its local y axis.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
};

class ConvexCollider final : public Collider {
public:
    std::vector<Vec3> points;  ///< The shape is their hull. Relative to `center`.
};

}  // namespace Engine
