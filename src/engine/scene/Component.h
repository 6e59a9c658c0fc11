#pragma once

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/streams/Stream.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// One behaviour of a scene object, made by `SceneObject::Add`. Its public fields are the links and values
/// that a scene sets before it wakes.
class Component : public Object {
public:
    Component();

    SceneObject& object;
    Transform& transform;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: awake, enabled and on an active object.
    bool IsRunning() const { return isRunning; }
    /// Removes this component alone, at the end of the frame.
    void Destroy();

    std::string Describe() const override;

protected:
    /// Once, when the object is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, early in the first frame that finds it running.
    virtual void Start() {}
    /// Every frame while it is running. An override must not call this one, which opts out.
    virtual void Update() { wantsUpdate = false; }
    virtual void OnDisable() {}
    /// Only for a component that woke. Everything destroyed with it is still there.
    virtual void OnDestroy() {}
    /// For the engine's own components, which mirror the layer elsewhere.
    virtual void OnLayerChanged() {}

    /// These go on while the object is inactive, and end with the component.
    Subscription EveryFrame(std::function<void()> callback);
    Subscription EveryPhysicsStep(std::function<void()> callback);
    Tween After(float seconds, std::function<void()> callback);

    /// Compares `read()` once a frame with what it last gave, and calls back when they differ.
    template <class Read, class Callback>
    Subscription Watch(Read read, Callback onChanged) {
        return EveryFrame([read, onChanged, last = read()]() mutable {
            if (auto value = read(); value != last) {
                last = value;
                onChanged(value);
            }
        });
    }

private:
    friend class SceneGraph;
    friend class SceneObject;

    bool isEnabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool isStartQueued = false;
    bool isDoomed = false;
    bool wantsUpdate = true;
};

}  // namespace Engine
