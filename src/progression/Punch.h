#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::UI {

/// A swell and wobble of something's scale, the same on every axis, that draws the eye to a change.
struct Punch {
    float size;
    int vibrato;

    /// Starts from `restScale`, so that a punch in place of an unfinished one does not add to it.
    Tween Play(const Object& owner, Transform& target, float seconds, float restScale = 1) const {
        constexpr float Elasticity = 1;
        target.SetLocalScale(Vec3::All(restScale));
        return Tweens::PunchScale(owner, target, Vec3::All(size), seconds, vibrato, Elasticity);
    }
};

}  // namespace GameAssets::Scripts::UI
