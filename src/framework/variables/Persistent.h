#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts {

/// The first component to claim `instance` keeps it and survives scene loads; a later one has its object
/// destroyed. Gives whether `component` stays.
template <class T>
bool BecomePersistent(T& component, Ref<T>& instance) {
    if (instance) {
        component.object.Destroy();
        return false;
    }
    instance = component;
    component.object.SurviveSceneLoads();
    return true;
}

}  // namespace GameAssets::Scripts
