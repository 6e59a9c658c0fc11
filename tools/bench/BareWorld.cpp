/*
 * Builds a second, plain Bullet world from the balls and wall boxes of the running game, and steps
 * it. The constructor copies shapes, masses and materials once; CatchUp then brings over the
 * balls' places and velocities and adds the push, and belongs before each Step. The game's objects
 * are held by reference, so they must still exist whenever CatchUp runs.
 */
#include "bench/BareWorld.h"

#include "engine/physics/Shapes.h"
#include "engine/physics/Solver.h"
#include "framework/game/GameConfigs.h"
#include "run/Layers.h"
#include "run/balls/BallContainer.h"
#include "scenes/SharedAssets.h"

namespace Cascade {

// Bullet's boxes take half extents, hence the division: a side of 4 at scale 1 is passed as 2.
BareWorld::Wall::Wall(const BoxCollider& original)
    : original(original), shape(ToBullet(original.size * original.transform.Scale() / 2)) {
    body.setWorldTransform(PoseOf(original));
    body.setFriction(0);
    body.setRestitution(original.bounce);
}

BareWorld::Sphere::Sphere(const Ball& original, btSphereShape& shape)
    : original(original), body(original.Body().mass, nullptr, &shape) {
    body.setWorldTransform(ToBullet(original.transform.Position(), {}));
    // Movement is kept to the horizontal plane, and the zero angular factor below stops all
    // turning.
    body.setLinearFactor({1, 0, 1});
    body.setAngularFactor(0);
    body.setFlags(0);  // No gyroscopic forces.
    // Bullet keeps (1 - damping)^dt of the speed in a step, so this makes it exp(-drag * dt). A
    // drag of 0.5 gives a damping of about 0.39, which leaves 0.61 of the speed after one second.
    body.setDamping(1 - std::exp(-original.Body().drag), 0);
    body.setFriction(0);
    // Bullet multiplies the two sides' values, where the game takes their mean.
    body.setRestitution(std::sqrt(original.BaseCollider().bounce));
}

BareWorld::BareWorld() : ballShape(Shared().gameConfigs->BallSize() / 2) {
    // Left to itself, Bullet would meet the walls by its general and much slower method.
    boxOnSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereOnBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxOnSphere);
    Solver::Tune(world);

    // The world keeps pointers to the bodies. Both lists are deques, whose elements stay in place
    // as more are added at the end.
    for (const Ref<BoxCollider>& box : FindAll<BoxCollider>())
        if (box->IsRunning() && box->object.GetLayer() == Layer::Named(Layers::Wall))
            world.addRigidBody(&walls.emplace_back(*box).body);
    for (const Ref<Ball>& ball : Shared().ballContainer->Balls())
        world.addRigidBody(&balls.emplace_back(*ball, ballShape).body);
}

// The world would search every pair for each body that it lets go of.
BareWorld::~BareWorld() {
    struct Parting final : btOverlapCallback {
        // True tells the cache to drop the pair, so one pass empties it before the bodies are let
        // go.
        bool processOverlap(btBroadphasePair&) override { return true; }
    } parting;
    broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&parting, &dispatcher);
}

void BareWorld::CatchUp(Vec3 push) {
    // Walls without a body keep the pose they were built with. The others may have moved, so their
    // bounds in the broadphase are renewed as well.
    for (Wall& wall : walls)
        if (wall.original.Body()) {
            wall.body.setWorldTransform(PoseOf(wall.original));
            world.updateSingleAabb(&wall.body);
        }
    for (auto& [original, body] : balls) {
        if (!original.object.IsActive())
            throw std::logic_error("the game has lost a ball that the bare world has");
        body.setLinearVelocity(ToBullet(original.Body().Velocity()));
        body.setCenterOfMassTransform(ToBullet(original.transform.Position(), {}));
        body.applyCentralForce(ToBullet(push));
        body.activate();
    }
}

void BareWorld::Step() {
    // With zero substeps Bullet takes a single step of exactly this length, instead of saving up
    // time towards a fixed step of its own.
    world.stepSimulation(Time::FixedDelta, 0);
}

}  // namespace Cascade
