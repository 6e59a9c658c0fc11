/*
 * Forwards what a component asks for to the services of the current world: the scene graph for
 * switching and destruction, the world's streams for repeated callbacks, and tweens for delayed
 * ones. The component passes itself along as the owner of each callback.
 */
#include "engine/scene/Component.h"

#include "engine/core/World.h"
#include "engine/scene/SceneGraph.h"

namespace Engine {

// The object comes from TakeReceiver rather than from a parameter, so derived classes need no
// constructor to pass it on. `object` is declared before `transform`, which is read from it.
Component::Component() : object(SceneObject::TakeReceiver()), transform(object.transform) {}

// The flag must change first, because Reconcile reads it to decide between OnEnable and OnDisable.
void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    World::Local<SceneGraph>().Reconcile(*this);
}

void Component::Destroy() {
    World::Local<SceneGraph>().Doom(*this);
}

std::string Component::Describe() const {
    return Format("{} ({})", object.name, Object::Describe());
}

Subscription Component::EveryFrame(std::function<void()> callback) {
    return World::Current().everyFrame.Subscribe(*this, std::move(callback));
}

Subscription Component::EveryPhysicsStep(std::function<void()> callback) {
    return World::Current().everyPhysicsStep.Subscribe(*this, std::move(callback));
}

Tween Component::After(float seconds, std::function<void()> callback) {
    return Tweens::Delay(*this, seconds, std::move(callback));
}

}  // namespace Engine
