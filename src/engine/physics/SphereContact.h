#pragma once

#include "engine/physics/Shapes.h"

namespace Engine {

/// Finds the one contact between a sphere and a convex shape, in place of Bullet's general methods. It is
/// quicker, bounces a fast ball off a wall before the ball is deep in it, and gives balls that are held at a
/// height a level push.
class SphereContact final : public btCollisionAlgorithm {
public:
    static constexpr float DeepestSink = 0.5f;  ///< The share of its radius that a ball may sink into a wall.

    static void Register(btCollisionDispatcher& dispatcher);

    explicit SphereContact(const btCollisionAlgorithmConstructionInfo& info) : btCollisionAlgorithm(info) {}
    ~SphereContact() override;

private:
    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& step, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    void Record(const btCollisionObjectWrapper& ball, const btCollisionObjectWrapper& other, const Gap& gap);

    btPersistentManifold* manifold = nullptr;  ///< Made at the first touch; the sphere is its first body.
};

}  // namespace Engine
