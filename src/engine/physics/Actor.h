#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/Shapes.h"

#include <span>

namespace Engine {

/// What the solver sees of one body with its solid colliders, or of one collider of the scenery. An actor is
/// never reshaped: when more changes than its pose and motion, it is retired and another takes its place.
class Actor {
public:
    struct Part {
        Ref<Collider> collider;
        std::unique_ptr<btConvexShape> shape;
        btTransform offset;  ///< From the centre of mass.
        Vec3 scale;
        float friction;
        float bounce;
    };

    explicit Actor(RigidBody& body);
    explicit Actor(Collider& scenery);

    static Actor& Of(const btCollisionObject& object) {
        return *static_cast<Actor*>(object.getUserPointer());
    }

    btRigidBody rigid{0, nullptr, nullptr};

    /// Null for scenery.
    RigidBody* Body() const { return body; }
    Layer GetLayer() const { return layer; }
    bool IsDynamic() const { return rigid.getInvMass() > 0; }
    bool IsBall() const { return IsSphere(*rigid.getCollisionShape()); }
    bool IsHeightFrozen() const { return isHeightFrozen; }
    /// A ball that the solver moves about at one height, and never turns.
    bool IsRolling() const { return isRolling; }
    /// Whether anything listened for its contacts as the step began.
    bool IsHeard() const { return isHeard; }
    bool LetsThrough(const Actor& other) const { return other.isHeightFrozen ? isGround : isFence; }
    /// How many bodies it hangs under in the hierarchy.
    int Nesting() const { return nesting; }

    std::span<const Part> Parts() const { return parts; }
    /// The part that a contact point names.
    const Part& PartAt(int index) const { return parts[compound ? index : 0]; }
    Solid SolidOf(const Part& part) const { return {*part.shape, rigid.getWorldTransform() * part.offset}; }

    /// Lets go of its components, which may be gone before it has left the solver.
    void Retire();
    bool IsRetired() const { return !transform; }

    enum class Change { None, Moved, Reshaped };

    /// Catches up with what game code did to its transforms.
    Change FollowTransforms();
    void PrepareStep();
    /// Hands the step's result to the body and its transform.
    void FinishStep();

private:
    Actor(Transform& transform, RigidBody* body, const std::vector<Collider*>& colliders);

    void BuildShape(const std::vector<Collider*>& colliders);
    void MakeDynamic();
    btTransform Pose() const;
    bool HasPartChanged(const Part& part) const;
    void PassOnMotion();
    void DeriveMotion();
    void Roll();

    Transform* transform;
    RigidBody* body;
    std::vector<Part> parts;
    std::unique_ptr<btCollisionShape> container;  ///< Its shape, unless one part serves as that.
    btCompoundShape* compound = nullptr;
    btTransform lastStepPose;  ///< Kept only by what the solver does not move.
    Vec3 centerOfMass;
    Vec3 scale;
    Layer layer;
    std::uint32_t revision;  ///< Of the transform, when it and the solver last agreed.
    int nesting = 0;
    bool isHeightFrozen = false;
    bool isGround = false;
    bool isFence = false;
    bool isRolling = false;
    bool isHeard = false;
    bool hasMoved = false;  ///< By game code, since the last step.
};

}  // namespace Engine
