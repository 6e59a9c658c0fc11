#include "engine/physics/Broadphase.h"

#include "engine/physics/Shapes.h"

#include <algorithm>

namespace Engine {
namespace {

/// Two balls stay a pair while the gap between them is less, so that a jostling crowd keeps its pairs.
constexpr float NeighbourGap = 0.08f;

/// Without branches, which in a crowd could not be predicted.
bool Overlap(const Bounds& a, const Bounds& b) {
    return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y) &
           (a.min.z <= b.max.z) & (b.min.z <= a.max.z);
}

}  // namespace

// The boxes of fast balls are long, and reach many neighbours. But only against walls is an impact foreseen.
inline bool Broadphase::Extent::Meets(const Extent& other) const {
    if (radius == 0 || other.radius == 0)
        return Overlap(box, other.box);
    const float reach = radius + other.radius + NeighbourGap;
    return (center - other.center).LengthSquared() < reach * reach && box.min.z <= other.box.max.z &&
           other.box.min.z <= box.max.z;
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& min, const btVector3& max, int, void* body,
                                           int group, int mask, btDispatcher* dispatcher) {
    Proxy& proxy =
        *entries.emplace_back(Entry{.proxy = std::make_unique<Proxy>(min, max, body, group, mask)}).proxy;
    proxy.m_uniqueId = ++lastId;
    proxy.place = entries.size() - 1;
    setAabb(&proxy, min, max, dispatcher);
    return &proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher*) {
    entries[static_cast<Proxy*>(proxy)->place] = {};
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max,
                         btDispatcher*) {
    proxy->m_aabbMin = min;
    proxy->m_aabbMax = max;
    const auto& body = *static_cast<const btRigidBody*>(proxy->m_clientObject);
    const btCollisionShape& shape = *body.getCollisionShape();
    ExtentOf(proxy) = {{FromBullet(min), FromBullet(max)},
                       FromBullet(body.getCenterOfMassPosition()),
                       IsSphere(shape) && body.getInvMass() > 0 ? RadiusOf(shape) : 0};
}

void Broadphase::getAabb(btBroadphaseProxy* proxy, btVector3& min, btVector3& max) const {
    min = proxy->m_aabbMin;
    max = proxy->m_aabbMax;
}

void Broadphase::aabbTest(const btVector3& min, const btVector3& max, btBroadphaseAabbCallback& callback) {
    const Bounds wanted{FromBullet(min), FromBullet(max)};
    for (const Entry& entry : entries)
        if (entry.now.box.min.z <= wanted.max.z && entry.now.box.max.z >= wanted.min.z &&
            Overlap(entry.now.box, wanted) && entry.proxy)
            callback.process(entry.proxy.get());
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    RemovePartedPairs(*dispatcher);
    Sort();
    AddNewPairs();
}

void Broadphase::RemovePartedPairs(btDispatcher& dispatcher) {
    struct Parting final : btOverlapCallback {
        explicit Parting(Broadphase& owner) : owner(owner) {}
        bool processOverlap(btBroadphasePair& pair) override {
            return !owner.ExtentOf(pair.m_pProxy0).Meets(owner.ExtentOf(pair.m_pProxy1));
        }
        Broadphase& owner;
    } parting(*this);

    pairs.processAllOverlappingPairs(&parting, &dispatcher);
}

// By insertion, as one step leaves the order nearly as it was.
void Broadphase::Sort() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.proxy; });
    for (auto next = entries.begin(); next != entries.end(); ++next) {
        auto place = next;
        while (place != entries.begin() && (place - 1)->now.box.min.z > next->now.box.min.z)
            --place;
        if (place == next)
            continue;
        Entry moving = std::move(*next);
        std::move_backward(place, next, next + 1);
        *place = std::move(moving);
    }
    for (std::size_t place = 0; place < entries.size(); ++place)
        entries[place].proxy->place = place;
}

void Broadphase::AddNewPairs() {
    for (auto a = entries.begin(); a != entries.end(); ++a) {
        // Those that met at the last sweep are a pair already, or have been refused.
        for (auto b = a + 1; b != entries.end() && b->now.box.min.z <= a->now.box.max.z; ++b)
            if (a->now.Meets(b->now) && !a->swept.Meets(b->swept))
                pairs.addOverlappingPair(a->proxy.get(), b->proxy.get());
        a->swept = a->now;
    }
}

}  // namespace Engine
