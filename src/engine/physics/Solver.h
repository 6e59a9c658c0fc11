#pragma once

#include "engine/physics/Actor.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/CrowdSolver.h"

#include <array>

namespace Engine {

/// Bullet's world, set up for a great many balls that come and go.
class Solver {
public:
    Solver();

    /// Gives a world of Bullet's the settings that this one runs with.
    static void Tune(btDiscreteDynamicsWorld& world);

    void SetGravity(Vec3 gravity) { world.setGravity(ToBullet(gravity)); }
    /// Pairs that have already met stay as they are.
    void SetLayersMeet(Layer a, Layer b, bool meet);
    bool DoLayersMeet(Layer a, Layer b) const { return !pairs.ignored[a.index].Contains(b); }

    void Add(Actor& actor) { world.addRigidBody(&actor.rigid); }
    /// All at once, as it takes a pass over every pair. They must have been retired.
    void Remove(std::span<const std::unique_ptr<Actor>> retired);
    void UpdateBounds(Actor& actor) { world.updateSingleAabb(&actor.rigid); }

    /// The two bodies no longer collide.
    void Add(btTypedConstraint& constraint) { world.addConstraint(&constraint, true); }
    void Remove(btTypedConstraint& constraint) { world.removeConstraint(&constraint); }

    void Step();

    /// Those of actors that are listened to, as the last step found them before it moved anything. Some hold
    /// no points.
    std::span<btPersistentManifold* const> HeardContacts() const { return heardContacts; }
    /// Fills `found` with the actors whose bounds reach into the box.
    void FindNear(const btVector3& min, const btVector3& max, std::vector<Actor*>& found);

private:
    /// Decides which actors can touch. It skips the two searches that Bullet makes for each leaving body.
    struct Pairs final : btHashedOverlappingPairCache, btOverlapFilterCallback {
        Pairs() { setOverlapFilterCallback(this); }
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
        void cleanProxyFromPairs(btBroadphaseProxy*, btDispatcher*) override {}
        void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}

        std::array<LayerMask, 32> ignored;  ///< By each layer.
    };

    /// Has the contacts looked over between finding and solving them.
    struct Dynamics final : btDiscreteDynamicsWorld {
        explicit Dynamics(Solver& owner);
        void performDiscreteCollisionDetection() override;
        // Actors and sphere contacts see to these two.
        void saveKinematicState(btScalar) override {}
        void createPredictiveContacts(btScalar) override {}

        Solver& owner;
    };

    void PrepareContacts();
    void SmoothSeams();
    void HoldWalls();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    Pairs pairs;
    Broadphase broadphase{pairs};
    CrowdSolver impulses;
    Dynamics world{*this};
    std::vector<btPersistentManifold*> wallContacts;  ///< Of balls; kept to save allocating it each step.
    std::vector<btPersistentManifold*> heardContacts;
};

}  // namespace Engine
