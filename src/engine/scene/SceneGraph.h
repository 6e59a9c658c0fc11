// The owner of every scene and scene object, and the one place that calls the components' life-cycle steps.
// Memory is given back only between callbacks, so whatever a callback can see stays valid while it runs.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <vector>

namespace Engine {

class SceneGraph {
public:
    SceneGraph();

    /// Destroys all scenes but the surviving objects', then builds and wakes a new main scene.
    void ReplaceScenes(std::string name, const std::function<void()>& build);
    void AddScene(std::string name, const std::function<void()>& build);
    void DestroyEverything();
    std::span<const std::unique_ptr<Scene>> Scenes() const { return scenes; }

    SceneObject& Create(std::string name, Transform* parent);
    /// Changes only the links: neither the placement nor the activity.
    void Relink(SceneObject& object, Transform* parent);
    void KeepThroughLoads(SceneObject& root);

    /// Carries a change of switch or parent down the hierarchy, and tells the components.
    void RefreshActivity(SceneObject& object);
    /// Wakes, enables or disables the component, as its switches now say.
    void Reconcile(Component& component);
    void HoldWakes();
    void ReleaseWakes();

    void Doom(SceneObject& object);
    void Doom(Component& component);

    void RunStarts();
    void RunUpdates();
    void CarryOutDestruction();

private:
    void Link(SceneObject& object, Transform* parent, Scene* scene);
    void Unlink(SceneObject& object);
    void SpreadActivity(SceneObject& object);
    void Retire(Component& component);
    void Destroy(const std::vector<Ref<SceneObject>>& targets);
    /// Destroys the scenes from `first` on.
    void Unload(std::size_t first);

    std::vector<std::unique_ptr<Scene>> scenes;  ///< The survivors, the main scene, then the additive ones.
    Scene* receivingScene = nullptr;             ///< Where new roots go.
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::uint64_t nextId = 1;

    int wakeHolds = 0;
    std::vector<Ref<Component>> toWake;
    std::vector<Component*> toReconcile;  ///< A stack, shared by nested changes of activity.
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> toUpdate;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace Engine
