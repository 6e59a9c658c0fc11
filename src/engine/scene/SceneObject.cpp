/*
 * Passes the creation, activity, survival and destruction of objects on to the world's scene
 * graph. A component learns its object through a static pointer: Add sets it, TakeReceiver empties
 * it, and Adopt then stores the component.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneGraph.h"

#include <utility>

namespace Engine {
namespace {

SceneGraph& Graph() {
    return World::Local<SceneGraph>();
}

}  // namespace

SceneObject::SceneObject(Key, std::string name, std::uint64_t id) : name(std::move(name)), id(id) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return Graph().Create(std::move(name), nullptr);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = Graph().Create(std::move(name), &transform);
    child.transform.SetLocalPosition(localPosition);
    child.transform.SetLocalRotation(localRotation);
    return child;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    // Stored before Reconcile, which may wake it, so that its own code can already find it on the
    // object.
    Component& adopted = *components.emplace_back(std::move(component));
    Graph().Reconcile(adopted);
    return adopted;
}

SceneObject& SceneObject::TakeReceiver() {
    if (!receiving)
        throw std::logic_error("a component is made by SceneObject::Add");
    // Emptied as it is read, so one Add serves one component, and the next without an Add throws.
    return *std::exchange(receiving, nullptr);
}

void SceneObject::SetActive(bool active) {
    isActiveSelf = active;
    Graph().RefreshActivity(*this);
}

void SceneObject::SetLayer(Layer newLayer) {
    // The new layer is in place before the components hear of it; setting the same one tells
    // nobody.
    if (std::exchange(layer, newLayer) == newLayer)
        return;
    for (const auto& component : components)
        component->OnLayerChanged();
}

void SceneObject::SurviveSceneLoads() {
    transform.SetParent(nullptr);
    Graph().KeepThroughLoads(*this);
}

void SceneObject::Destroy() {
    Graph().Doom(*this);
}

WakeBarrier::WakeBarrier() {
    Graph().HoldWakes();
}

WakeBarrier::~WakeBarrier() {
    Graph().ReleaseWakes();
}

}  // namespace Engine
