#include "framework/pool/ObjectPool.h"

namespace GameAssets::Scripts {

/// Sits on each copy, and tells the pool when it is free again.
class ObjectPool::Member : public Component {
public:
    Member(ObjectPool& pool, std::size_t index) : pool(pool), index(index) {}

private:
    void OnDisable() override {
        if (pool)
            pool->Offer(index);
    }

    Ref<ObjectPool> pool;
    std::size_t index;
};

ObjectPool::ObjectPool(Template source, Transform& home, int count) : source(std::move(source)), home(home) {
    for (int i = 0; i < count; ++i)
        Grow();
}

SceneObject* ObjectPool::FirstFree() {
    // The one that is given out stays on offer, as the caller may leave it inactive.
    for (; !offered.empty(); offered.pop()) {
        const std::size_t index = offered.top();
        if (SceneObject* copy = copies[index].Get(); copy && !copy->IsActive())
            return copy;
        isOffered[index] = false;
    }
    return nullptr;
}

SceneObject& ObjectPool::FirstFreeOrGrow() {
    SceneObject* copy = FirstFree();
    return copy ? *copy : Grow();
}

SceneObject& ObjectPool::Grow() {
    const std::size_t index = copies.size();
    SceneObject& copy = source.InstantiateInactive(&*home);
    copy.Add<Member>(*this, index);
    copies.emplace_back(copy);
    isOffered.push_back(false);
    Offer(index);
    return copy;
}

void ObjectPool::Offer(std::size_t index) {
    if (isOffered[index])
        return;
    isOffered[index] = true;
    offered.push(index);
}

}  // namespace GameAssets::Scripts
