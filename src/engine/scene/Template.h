#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace Engine {

/// A recipe for a scene object, of which any number of copies can be made. Empty by default.
class Template {
public:
    using Recipe = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Recipe recipe) : name(std::move(name)), recipe(std::move(recipe)) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return static_cast<bool>(recipe); }

    /// A copy under `parent`, or a root for null. It wakes before this returns.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    /// A copy that is switched off, and wakes when it is first switched on.
    SceneObject& InstantiateInactive(Transform* parent = nullptr) const;

private:
    std::string name;
    Recipe recipe;
};

}  // namespace Engine
