#include "engine/scene/Template.h"

namespace Engine {

SceneObject& Template::Instantiate(Transform* parent) const {
    if (!recipe)
        Detail::ThrowAbsent("template");
    const WakeBarrier barrier;
    SceneObject& copy = parent ? parent->object.AddChild(name) : SceneObject::Create(name);
    // A copy is on the layers that its recipe gives it, wherever it is put.
    copy.SetLayer({});
    recipe(copy);
    return copy;
}

SceneObject& Template::InstantiateInactive(Transform* parent) const {
    const WakeBarrier barrier;
    SceneObject& copy = Instantiate(parent);
    copy.SetActive(false);
    return copy;
}

}  // namespace Engine
