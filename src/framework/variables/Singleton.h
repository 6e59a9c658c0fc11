#pragma once

#include "framework/Prelude.h"

namespace Framework::Utilities {

/// Base of a component of which there is one: the first to wake stays, and later ones destroy their objects.
template <class T>
class Singleton : public Component {
public:
    bool DontDestroyLoad = false;  ///< It survives scene loads.

    /// Looks for one in the loaded scenes if none has woken, and failing that makes one.
    static T& Instance() {
        if (s_Instance)
            return *s_Instance;
        if ((s_Instance = Find<T>())) {
            Log::Info(
                Format("[Singleton] Found instance of '{}': {}", TypeName<T>(), s_Instance->object.name));
        } else {
            s_Instance = SceneObject::Create(Format("[Singleton] {}", TypeName<T>())).template Add<T>();
            Log::Info(Format("[Singleton] An instance of '{}' was created: {}", TypeName<T>(),
                             s_Instance->object.Describe()));
        }
        return *s_Instance;
    }

    static bool IsInstanceNull() { return !s_Instance; }

protected:
    /// Wakes only the one that stays.
    virtual void OnAwakeEvent() {}

    void setDontDestroyOnLoad() {
        DontDestroyLoad = true;
        object.SurviveSceneLoads();
    }

private:
    void Awake() final {
        if (s_Instance && s_Instance.Get() != this) {
            object.Destroy();
            return;
        }
        s_Instance = static_cast<T&>(*this);
        if (DontDestroyLoad)
            setDontDestroyOnLoad();
        OnAwakeEvent();
    }

    static inline Ref<T> s_Instance;
};

}  // namespace Framework::Utilities
