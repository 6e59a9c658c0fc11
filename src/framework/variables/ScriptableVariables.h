// Assets that hold one value, for scene objects to share without knowing each other.
#pragma once

#include "engine/physics/Collider.h"
#include "framework/Prelude.h"

#include <any>

namespace Framework::ScriptableVariables {

class BaseScriptableVariable : public Asset {
public:
    virtual std::any ObjectValue() const = 0;
};

template <class T>
class ScriptableVariable : public BaseScriptableVariable {
public:
    const T& Value() const { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }
    std::any ObjectValue() const final { return value; }

private:
    T value{};
};

class BoolVariable : public ScriptableVariable<bool> {};
class IntVariable : public ScriptableVariable<int> {};
class FloatVariable : public ScriptableVariable<float> {};
class StringVariable : public ScriptableVariable<std::string> {};
class TransformVariable : public ScriptableVariable<Ref<Transform>> {};
class ColliderVariable : public ScriptableVariable<Ref<Collider>> {};
class CollisionVariable : public ScriptableVariable<Collision> {};

/// Puts its own transform into a variable as it wakes.
class TransformAssigner : public Component {
public:
    Ref<TransformVariable> variable;

private:
    void Awake() override { variable->SetValue(transform); }
};

}  // namespace Framework::ScriptableVariables
