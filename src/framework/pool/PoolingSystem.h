#pragma once

#include "framework/pool/ObjectPool.h"

#include <deque>

namespace GameAssets::Scripts {

struct PoolingItems {
    Template prefab;  ///< Callers ask for it by its name.
    int amount = 0;   ///< Copies made ahead; below 1 for the pool's default.

    const Template& Prefab() const { return prefab; }
    int Amount() const { return amount; }
};

/// The main scene's pool of effects and markers, by name.
class PoolingSystem : public Component {
public:
    static inline Ref<PoolingSystem> Instance;

    std::vector<PoolingItems> poolingItems;
    int defaultPoolAmount = 10;
    bool poolExpand = true;  ///< An entry with no free copy makes one more.

    /// Each places a free copy and switches it on, or gives null when the pool has none to give.
    SceneObject* InstantiateItem(std::string_view itemType);
    SceneObject* InstantiateItem(std::string_view itemType, Vec3 position);
    SceneObject* InstantiateItem(std::string_view itemType, Vec3 position, Quat rotation);
    SceneObject* InstantiateItem(std::string_view itemType, Vec3 position, Quat rotation, Transform& parent);
    SceneObject* InstantiateItem(std::string_view itemType, Transform& parent);
    SceneObject* InstantiateLocalItem(std::string_view itemType, Vec3 localPosition, Quat localRotation,
                                      Transform& parent);
    SceneObject* InstantiateLocalItem(std::string_view itemType, Transform& parent);

    /// Takes the copy back after `duration` real seconds; never within this call.
    void DestroyItem(SceneObject& item, float duration);
    /// Takes back every active copy of that name.
    void DestroyItem(std::string_view itemType);

private:
    void Awake() override;
    ObjectPool* FindPool(std::string_view itemType);
    SceneObject* GetPooledItem(std::string_view itemType);
    void TakeBack(SceneObject& item);

    template <class Place>
    SceneObject* Activate(std::string_view itemType, Place place);

    std::deque<ObjectPool> pooledItems;
};

}  // namespace GameAssets::Scripts
