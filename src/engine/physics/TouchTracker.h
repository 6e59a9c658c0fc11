#pragma once

#include "engine/physics/Solver.h"

namespace Engine {

/// Turns each step's contacts and trigger overlaps into enter, stay and exit. It follows only colliders that
/// have a listener, and tells them in the order in which they were switched on.
class TouchTracker {
public:
    explicit TouchTracker(Solver& solver) : solver(solver) {}

    /// Until it is switched off.
    void AddTrigger(Collider& trigger);

    /// After a step. From here on nothing is read from the solver, so listeners may change anything.
    void Gather();
    void Deliver();

private:
    struct Trigger {
        Ref<Collider> collider;
        std::uint64_t serial;
        Ref<RigidBody> body;  ///< Whose colliders it does not notice.
        std::unique_ptr<btConvexShape> shape;
        Vec3 scale;
    };

    struct Touch {
        std::pair<std::uint64_t, std::uint64_t> serials;  ///< Of the listener and of the other.
        Ref<Collider> listener;
        Collision collision;
        bool isTrigger = false;
        bool hasEntered = false;
    };

    void GatherOverlaps(Trigger& trigger);
    void GatherContact(const btPersistentManifold& contact);
    void Note(Collider& listener, const Collision& collision);
    static bool IsCurrent(const Touch& touch);

    Solver& solver;
    std::vector<Trigger> triggers;
    std::vector<Touch> touches;
    std::vector<Touch> lastTouches;
    std::vector<Actor*> nearby;  ///< Kept to save allocating it each step.
};

}  // namespace Engine
