#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <vector>

namespace Engine {

class Component;
class Scene;

/// A named thing in a scene: a transform and the components on it. The world owns it.
class SceneObject final : public Object {
public:
    /// A root of the scene being built, or else of the main scene.
    static SceneObject& Create(std::string name);
    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

    /// Only the scene graph can make the key.
    class Key {
        friend class SceneGraph;
        Key() = default;
    };
    SceneObject(Key, std::string name, std::uint64_t id);
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{*this};

    /// While a scene or a template is being built, the component wakes when that is complete. Otherwise it
    /// wakes at once if the object is active; hold a `WakeBarrier` to set its links first.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        receiving = this;
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The first component of that type, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// Like `Find`, but throws when there is none.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match)
            Detail::ThrowAbsent(TypeName<T>());
        return *match;
    }

    enum class Include { ActiveOnly, Inactive };

    /// Visits this object and then all below it, in hierarchy order. The visitor must not change the
    /// hierarchy.
    template <class Visit>
    void ForEachBelow(Include include, Visit&& visit) {
        if (include == Include::ActiveOnly && !isActiveSelf)
            return;
        visit(*this);
        for (Transform* child : transform.Children())
            child->object.ForEachBelow(include, visit);
    }

    /// The components of that type on this object and below it, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> FindAllBelow(Include include = Include::Inactive) {
        std::vector<Ref<T>> found;
        ForEachBelow(include, [&](SceneObject& object) {
            for (const auto& component : object.components)
                if (auto* match = dynamic_cast<T*>(component.get()))
                    found.emplace_back(match);
        });
        return found;
    }

    /// Its own switch, whatever its parents'.
    bool IsActiveSelf() const { return isActiveSelf; }
    /// It and all its parents are switched on.
    bool IsActive() const { return isActive; }
    void SetActive(bool active);

    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    Layer GetLayer() const { return layer; }
    /// This object only. A new child starts on its parent's layer.
    void SetLayer(Layer newLayer);

    /// Detaches it from its parent and keeps it, with all below it, through every scene load.
    void SurviveSceneLoads();
    /// Destroys it, with all below it, at the end of the frame. Its components no longer start or update.
    void Destroy();

    /// Counts up in the order of creation: a key or an order that is the same in every run.
    std::uint64_t Id() const { return id; }
    std::string Describe() const override { return name; }

private:
    friend class Component;
    friend class SceneGraph;
    friend class Transform;

    Component& Adopt(std::unique_ptr<Component> component);
    static SceneObject& TakeReceiver();

    static inline SceneObject* receiving = nullptr;  ///< Tells a component under construction whose it is.

    std::vector<std::unique_ptr<Component>> components;
    std::uint64_t id;
    Scene* scene = nullptr;  ///< Set on roots only.
    Layer layer;
    bool isActiveSelf = true;
    bool isActive = true;
    bool isDoomed = false;  ///< It goes at the end of the frame.
    bool isDead = false;    ///< It is going now.
};

/// While one exists no new component wakes; when the last goes, they wake in the order of creation.
class WakeBarrier {
public:
    WakeBarrier();
    ~WakeBarrier();
    WakeBarrier(const WakeBarrier&) = delete;
    WakeBarrier& operator=(const WakeBarrier&) = delete;
};

}  // namespace Engine
