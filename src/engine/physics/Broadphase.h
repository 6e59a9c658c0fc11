#pragma once

#include "engine/physics/Bullet.h"

#include <memory>
#include <vector>

namespace Engine {

/// Finds the pairs of bodies that may touch, by keeping them all sorted along z and sweeping down the list.
/// It suits a long, narrow world in which nearly everything moves, where Bullet's tree of boxes would spend
/// each step taking itself apart.
class Broadphase final : public btBroadphaseInterface {
public:
    /// `pairs` is kept up to date at the start of each step.
    explicit Broadphase(btOverlappingPairCache& pairs) : pairs(pairs) {}

    btBroadphaseProxy* createProxy(const btVector3& min, const btVector3& max, int shapeType, void* body,
                                   int group, int mask, btDispatcher*) override;
    /// Its pairs must have been removed.
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher*) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max,
                 btDispatcher*) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& min, btVector3& max) const override;
    void aabbTest(const btVector3& min, const btVector3& max, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs; }

    // Nothing here casts rays or draws the broadphase.
    void rayTest(const btVector3&, const btVector3&, btBroadphaseRayCallback&, const btVector3&,
                 const btVector3&) override {}
    void getBroadphaseAabb(btVector3&, btVector3&) const override {}
    void printStats() override {}

private:
    struct Proxy : btBroadphaseProxy {
        using btBroadphaseProxy::btBroadphaseProxy;

        std::size_t place = 0;  ///< Of its entry.
    };

    /// The room that a body takes up in the course of a step. By default, none.
    struct Extent {
        Bounds box{Vec3::All(BT_LARGE_FLOAT), Vec3::All(-BT_LARGE_FLOAT)};
        Vec3 center;
        float radius = 0;  ///< Of a ball that the solver moves; 0 for anything else.

        bool Meets(const Extent& other) const;
    };

    struct Entry {
        Extent now;
        Extent swept;                  ///< As the last sweep saw it.
        std::unique_ptr<Proxy> proxy;  ///< Null once destroyed.
    };

    Extent& ExtentOf(const btBroadphaseProxy* proxy) {
        return entries[static_cast<const Proxy*>(proxy)->place].now;
    }
    void Sort();
    void RemovePartedPairs(btDispatcher& dispatcher);
    void AddNewPairs();

    btOverlappingPairCache& pairs;
    std::vector<Entry> entries;
    int lastId = 0;
};

}  // namespace Engine
