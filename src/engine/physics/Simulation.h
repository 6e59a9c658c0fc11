#pragma once

#include "engine/physics/Link.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TouchTracker.h"

namespace Engine {

/// Keeps the solver in line with the scene. Components only leave word of what changed; the work is done
/// once, before the next step or sweep, so a ball may be switched on, frozen and pushed at no extra cost.
class Simulation {
public:
    static Simulation& Current() { return *Physics().simulation; }

    Simulation() = default;
    ~Simulation();

    /// The body was switched on or off, or changed in a way that its actor cannot follow.
    void Rebuild(RigidBody& body);
    /// Likewise for a collider.
    void Rebuild(Collider& collider);
    void Add(Collider& collider);
    void Add(Joint& joint);

    void SetGravity(Vec3 gravity) { solver.SetGravity(gravity); }
    void SetLayersMeet(Layer a, Layer b, bool meet);
    std::optional<SweepHit> SphereCast(Vec3 origin, float radius, Vec3 travel, LayerMask layers);
    std::uint64_t StateHash() const;
    void Step();

private:
    void Rebuild(Actor& actor);
    void CatchUp();
    void Place(Collider& collider);
    void Admit(std::unique_ptr<Actor> actor);
    void RemoveRetired();

    Solver solver;
    TouchTracker touches{solver};
    /// A body comes after those that it hangs under, as writing their poses disturbs its own.
    std::vector<std::unique_ptr<Actor>> actors;
    std::vector<std::unique_ptr<Link>> links;
    std::vector<Ref<Collider>> newColliders;
    std::vector<Ref<RigidBody>> changedBodies;
    std::uint64_t lastSerial = 0;
    bool hasRetired = false;
};

}  // namespace Engine
