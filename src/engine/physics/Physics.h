// Rigid bodies, on Bullet. Game code deals only with components, which are plain data: the simulation reads
// what changed before each step and writes the result back after it, and only then tells anyone of a touch.
// So no game code runs inside the solver, and anything may be done from any callback.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <memory>
#include <optional>

namespace Engine {

class Simulation;

struct SweepHit {
    Ref<Collider> collider;
    Vec3 point;  ///< On the collider's surface, or its shell's.
    Vec3 normal;
    float distance = 0;  ///< How far the sphere's centre went.
};

/// A coat that the colliders of one layer wear, and that only sweeps meet. It is on a layer of its own.
/// Capsules wear none, as on a round thing it would change the way that a sweep glances off.
struct SweepShell {
    Layer layer;
    Layer around;
    float thickness = 0;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// In units per second squared.
    void SetGravity(Vec3 gravity);
    /// Every layer meets every other until it is told otherwise. It goes for triggers too.
    void SetLayersMeet(Layer a, Layer b, bool meet);
    void SetSweepShell(SweepShell newShell) { shell = newShell; }

    /// The first solid collider on one of `layers` that a moving sphere meets. It ignores what the sphere
    /// overlaps at its start, and finds nothing for a zero `direction`.
    std::optional<SweepHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                       LayerMask layers);

    /// Of the place and velocity of every body in the simulation: equal in runs that went alike.
    std::uint64_t StateHash() const;

    /// The world's part: simulates `Time::FixedDelta`, then delivers contacts and triggers.
    void Step();

private:
    friend class Simulation;

    std::unique_ptr<Simulation> simulation;
    std::optional<SweepShell> shell;
};

PhysicsWorld& Physics();

}  // namespace Engine
