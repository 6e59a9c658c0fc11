/*
 * Queues scene loads and carries them out later in one place. The functions in Scenes record a
 * request or read state, while CarryOutLoads takes what is queued and passes the recipes to the
 * scene graph. A queued load holds an index into the recipes, which stays right because Register
 * only appends.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/World.h"
#include "engine/scene/SceneGraph.h"

#include <utility>

namespace Engine {

std::size_t SceneLoader::IndexOf(std::string_view name) const {
    const auto recipe = std::ranges::find(recipes, name, &Recipe::name);
    if (recipe == recipes.end())
        throw std::invalid_argument(Format("the build has no scene \"{}\"", name));
    return recipe - recipes.begin();
}

void SceneLoader::CarryOutLoads() {
    SceneGraph& graph = World::Local<SceneGraph>();
    // Both queues are emptied before a recipe runs, so a load asked for during a build or a
    // callback waits for the next call. A main load drops the additive loads taken here, and their
    // onLoaded is not called.
    const std::vector<AdditiveLoad> loads = std::exchange(additiveLoads, {});
    if (mainLoad) {
        const Recipe& recipe = recipes[*std::exchange(mainLoad, std::nullopt)];
        graph.ReplaceScenes(recipe.name, recipe.build);
        return;
    }
    for (const AdditiveLoad& load : loads) {
        graph.AddScene(recipes[load.index].name, recipes[load.index].build);
        if (load.owner && load.onLoaded)
            Faults::Guard(load.owner, load.onLoaded);
    }
}

namespace Scenes {
namespace {

SceneLoader& Loader() {
    return World::Local<SceneLoader>();
}

}  // namespace

void Register(std::string name, std::function<void()> build) {
    Loader().recipes.push_back({std::move(name), std::move(build)});
}

int Count() {
    return static_cast<int>(Loader().recipes.size());
}

void Load(std::string_view name) {
    // A later request replaces an earlier one. An unknown name throws first and leaves the earlier
    // one standing.
    Loader().mainLoad = Loader().IndexOf(name);
}

void Load(int index) {
    if (index < 0 || index >= Count())
        throw std::invalid_argument(Format("the build has no scene {}", index));
    Loader().mainLoad = index;
}

void LoadAdditive(std::string_view name, const Object& owner, std::function<void()> onLoaded) {
    Loader().additiveLoads.push_back({Loader().IndexOf(name), owner, std::move(onLoaded)});
}

bool IsLoading() {
    return Loader().mainLoad || !Loader().additiveLoads.empty();
}

Ref<Scene> Loaded(std::string_view name) {
    for (const Ref<Scene>& scene : All())
        if (scene->name == name)
            return scene;
    return {};
}

std::vector<Ref<Scene>> All() {
    std::vector<Ref<Scene>> all;
    for (const auto& scene : World::Local<SceneGraph>().Scenes())
        all.emplace_back(*scene);
    return all;
}

}  // namespace Scenes
}  // namespace Engine
