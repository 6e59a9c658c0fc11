/*
 * Passes the game's physics calls on to the Simulation it owns, and adds the sweep shell to sphere
 * casts.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/Simulation.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>()) {}

// Defined here because the unique_ptr needs the complete Simulation type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec3 gravity) {
    simulation->SetGravity(gravity);
}

void PhysicsWorld::SetLayersMeet(Layer a, Layer b, bool meet) {
    simulation->SetLayersMeet(a, b, meet);
}

std::optional<SweepHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                 LayerMask layers) {
    const Vec3 travel = direction.Normalized() * std::max(maxDistance, 0.0f);
    const std::optional<SweepHit> hit = simulation->SphereCast(origin, radius, travel, layers);
    if (!shell || !layers.Contains(shell->layer))
        return hit;

    // A coat is met by sweeping a fatter sphere against the bare colliders: radius 0.5 with
    // thickness 0.2 sweeps as 0.7.
    std::optional<SweepHit> onShell =
        simulation->SphereCast(origin, radius + shell->thickness, travel, LayerMask().With(shell->around));
    if (!onShell || (hit && hit->distance < onShell->distance))
        return hit;
    if (dynamic_cast<const CapsuleCollider*>(onShell->collider.Get()))
        return hit;
    // The hit point is on the bare collider, so it moves out to the coat's surface. The distance
    // is the centre's travel and needs no change.
    onShell->point += onShell->normal * shell->thickness;
    return onShell;
}

std::uint64_t PhysicsWorld::StateHash() const {
    return simulation->StateHash();
}

void PhysicsWorld::Step() {
    simulation->Step();
}

PhysicsWorld& Physics() {
    return World::Local<PhysicsWorld>();
}

}  // namespace Engine
