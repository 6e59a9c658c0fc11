#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::Vantor {

/// Makes `component` its type's `Instance` and lets it survive scene loads, or destroys its object if there
/// is an instance already. Answers whether it stays.
template <class T>
bool BecomePersistentInstance(T& component) {
    if (T::Instance) {
        component.object.Destroy();
        return false;
    }
    T::Instance = component;
    component.object.SurviveSceneLoads();
    return true;
}

}  // namespace GameAssets::Scripts::Vantor
