/*
 * Lends out copies of templates by name and takes them back under its own transform. Awake builds
 * one pool for each configured item, so it must run before any request. Every Instantiate overload
 * ends in Activate, which fetches, places and switches on a copy. DestroyItem destroys nothing: it
 * leads to TakeBack, and switching the copy off is what makes its pool offer it again.
 */
#include "framework/pool/PoolingSystem.h"

namespace GameAssets::Scripts {

void PoolingSystem::Awake() {
    Instance = this;
    for (const PoolingItems& item : poolingItems)
        pooledItems.emplace_back(item.Prefab(), transform,
                                 item.Amount() >= 1 ? item.Amount() : defaultPoolAmount);
}

ObjectPool* PoolingSystem::FindPool(std::string_view itemType) {
    // Of several pools with the same name, the first is used.
    const auto pool = std::ranges::find(pooledItems, itemType, &ObjectPool::Name);
    return pool == pooledItems.end() ? nullptr : &*pool;
}

SceneObject* PoolingSystem::GetPooledItem(std::string_view itemType) {
    ObjectPool* pool = FindPool(itemType);
    if (!pool)
        return nullptr;
    // When every copy is out, an expanding pool makes another, while a fixed one gives null, which
    // callers must expect.
    return poolExpand ? &pool->FirstFreeOrGrow() : pool->FirstFree();
}

template <class Place>
SceneObject* PoolingSystem::Activate(std::string_view itemType, Place place) {
    SceneObject* item = GetPooledItem(itemType);
    if (!item)
        return nullptr;
    // A copy that is free only because its borrower was switched off could not show there.
    if (item->IsActiveSelf())
        TakeBack(*item);
    // Placed while still inactive, so that whatever runs on activation finds the copy where it
    // belongs.
    place(item->transform);
    item->SetActive(true);
    return item;
}

SceneObject* PoolingSystem::InstantiateItem(std::string_view itemType) {
    // Sets no pose, and nothing resets one on return, so a reused copy may show traces of its last
    // place.
    return Activate(itemType, [](Transform&) {});
}

SceneObject* PoolingSystem::InstantiateItem(std::string_view itemType, Vec3 position) {
    return Activate(itemType, [&](Transform& item) { item.SetPosition(position); });
}

SceneObject* PoolingSystem::InstantiateItem(std::string_view itemType, Vec3 position, Quat rotation) {
    return Activate(itemType, [&](Transform& item) { item.SetPose(position, rotation); });
}

SceneObject* PoolingSystem::InstantiateItem(std::string_view itemType, Vec3 position, Quat rotation,
                                            Transform& parent) {
    return Activate(itemType, [&](Transform& item) {
        item.SetPose(position, rotation);
        item.SetParent(&parent);
    });
}

SceneObject* PoolingSystem::InstantiateItem(std::string_view itemType, Transform& parent) {
    return Activate(itemType, [&](Transform& item) {
        // The parent comes first, because the local position counts from it.
        item.SetParent(&parent);
        item.SetLocalPosition(Vec3::Zero);
    });
}

SceneObject* PoolingSystem::InstantiateLocalItem(std::string_view itemType, Vec3 localPosition,
                                                 Quat localRotation, Transform& parent) {
    return Activate(itemType, [&](Transform& item) {
        item.SetParent(&parent);
        item.SetLocalPosition(localPosition);
        item.SetLocalRotation(localRotation);
    });
}

SceneObject* PoolingSystem::InstantiateLocalItem(std::string_view itemType, Transform& parent) {
    return InstantiateLocalItem(itemType, Vec3::Zero, Quat::Identity, parent);
}

void PoolingSystem::DestroyItem(SceneObject& item, float duration) {
    // The copy may be destroyed during the delay, so the call holds a Ref and checks it before
    // use.
    After(duration, [this, item = Ref<SceneObject>(item)] {
        if (item)
            TakeBack(*item);
    });
}

void PoolingSystem::DestroyItem(std::string_view itemType) {
    // An unknown name does nothing; destroyed and inactive copies are skipped.
    if (const ObjectPool* pool = FindPool(itemType))
        for (const Ref<SceneObject>& copy : pool->Copies())
            if (copy && copy->IsActive())
                DestroyItem(*copy, 0);
}

void PoolingSystem::TakeBack(SceneObject& item) {
    // Switched off before it moves: a copy under an inactive parent could otherwise become active
    // for a moment on reaching this transform.
    item.SetActive(false);
    if (item.transform.Parent() != &transform)
        item.transform.SetParent(&transform);
}

}  // namespace GameAssets::Scripts
