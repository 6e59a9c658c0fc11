#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/Simulation.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec3 gravity) {
    simulation->SetGravity(gravity);
}

void PhysicsWorld::SetLayersMeet(Layer a, Layer b, bool meet) {
    simulation->SetLayersMeet(a, b, meet);
}

std::optional<SweepHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                 LayerMask layers) {
    return simulation->SphereCast(origin, radius, direction.Normalized() * std::max(maxDistance, 0.0f),
                                  layers);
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
