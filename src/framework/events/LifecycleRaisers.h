// Components that run the calls a scene has bound to them at one step of their own life.
#pragma once

#include "framework/Prelude.h"

namespace Framework::EventSystem {

class LifecycleRaiser : public Component {
public:
    CallbackList<> onHappened;
};

class AwakeRaiser : public LifecycleRaiser {
    void Awake() override { onHappened.Invoke(); }
};

class StartRaiser : public LifecycleRaiser {
    void Start() override { onHappened.Invoke(); }
};

class OnEnableRaiser : public LifecycleRaiser {
    void OnEnable() override { onHappened.Invoke(); }
};

class OnDisableRaiser : public LifecycleRaiser {
    void OnDisable() override { onHappened.Invoke(); }
};

}  // namespace Framework::EventSystem
