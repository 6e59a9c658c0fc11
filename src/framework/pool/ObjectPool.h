#pragma once

#include "framework/Prelude.h"

#include <queue>

namespace GameAssets::Scripts {

/// Copies of one template, made ahead and used again. A copy is free while it is not active, so it is taken
/// by switching it on and handed back by switching it, or a parent, off. Copies tell the pool when that
/// happens, and finding the first free one takes no search.
class ObjectPool : public Object {
public:
    /// Makes `count` inactive copies under `home`. They belong to the scene, and outlive the pool.
    ObjectPool(Template source, Transform& home, int count);

    const std::string& Name() const { return source.Name(); }
    /// In the order they were made. One that has been destroyed stays listed, as absent.
    const std::vector<Ref<SceneObject>>& Copies() const { return copies; }

    /// The oldest free copy, still inactive, or null.
    SceneObject* FirstFree();
    /// Likewise, but makes one more copy when none is free.
    SceneObject& FirstFreeOrGrow();

private:
    class Member;

    SceneObject& Grow();
    void Offer(std::size_t index);

    Template source;
    Ref<Transform> home;
    std::vector<Ref<SceneObject>> copies;
    /// The indexes of all free copies, and of some that have been taken since; lowest on top.
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> offered;
    std::vector<bool> isOffered;
};

}  // namespace GameAssets::Scripts
