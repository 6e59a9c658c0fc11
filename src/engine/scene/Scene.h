#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace Engine {

/// A loaded scene.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string name;

    std::span<SceneObject* const> Roots() const { return roots; }
    std::string Describe() const override { return name; }

private:
    friend class SceneGraph;

    std::vector<SceneObject*> roots;
};

namespace Scenes {

/// Adds a scene to the build; its index is the number added before it. `build` creates its objects.
void Register(std::string name, std::function<void()> build);
/// How many the build has.
int Count();

/// At the start of the next frame, destroys every loaded scene and loads this one as the main scene. The last
/// request of a frame wins. All loads throw at once for a scene that the build lacks.
void Load(std::string_view name);
void Load(int index);
/// Loads a scene beside the main one, in a later frame and after the main scene's start steps, then calls
/// back unless `owner` is gone. A `Load` that comes first cancels it.
void LoadAdditive(std::string_view name, const Object& owner, std::function<void()> onLoaded);
/// A load of either kind has been asked for and has not happened yet.
bool IsLoading();

/// Absent unless it is loaded.
Ref<Scene> Loaded(std::string_view name);
/// First the objects that survive loads, then the main scene, then the additive ones.
std::vector<Ref<Scene>> All();

}  // namespace Scenes

/// Every component of that type on an active object, in hierarchy order. It walks the scenes: not for every
/// frame.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const Ref<Scene>& scene : Scenes::All())
        for (SceneObject* root : scene->Roots())
            for (const Ref<T>& match : root->FindAllBelow<T>(SceneObject::Include::ActiveOnly))
                found.push_back(match);
    return found;
}

/// The first of `FindAll`, or absent.
template <class T>
Ref<T> Find() {
    for (const Ref<Scene>& scene : Scenes::All())
        for (SceneObject* root : scene->Roots())
            if (auto matches = root->FindAllBelow<T>(SceneObject::Include::ActiveOnly); !matches.empty())
                return matches.front();
    return {};
}

}  // namespace Engine
