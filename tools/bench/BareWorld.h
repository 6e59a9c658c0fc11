// The yardstick: Bullet alone, with the running game's balls and walls and its solver's settings. Before each
// step every body is put where the game has it, so the two always have the very same work before them.
#pragma once

#include "engine/physics/Bullet.h"
#include "engine/physics/Collider.h"
#include "run/balls/Ball.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <deque>

namespace Cascade {

class BareWorld {
public:
    BareWorld();
    ~BareWorld();

    /// Copies the game's places and velocities, and applies `push` to every ball.
    void CatchUp(Vec3 push);
    void Step();

private:
    struct Wall {
        explicit Wall(const BoxCollider& original);

        const BoxCollider& original;
        btBoxShape shape;
        btRigidBody body{0, nullptr, &shape};
    };

    struct Sphere {
        Sphere(const Ball& original, btSphereShape& shape);

        const Ball& original;
        btRigidBody body;
    };

    btSphereShape ballShape;
    std::deque<Wall> walls;
    std::deque<Sphere> balls;

    btDefaultCollisionConfiguration configuration;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereOnBox, boxOnSphere;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace Cascade
