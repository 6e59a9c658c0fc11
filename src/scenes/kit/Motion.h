#pragma once

#include "framework/Prelude.h"

#include <limits>

namespace Cascade::Kit {

/// Poses its object by the real seconds since it was switched on. Unlike a tween, it goes on under a pause
/// and through a change of level.
class Motion : public Component {
public:
    using Pose = std::function<void(Transform& target, float seconds)>;

    explicit Motion(Pose pose, float duration = std::numeric_limits<float>::infinity())
        : pose(std::move(pose)), duration(duration) {}

private:
    void OnEnable() override {
        age = 0;
        pose(transform, age);
    }

    void Update() override {
        if (age >= duration)
            return;
        age = std::min(age + Time::UnscaledDelta(), duration);
        pose(transform, age);
    }

    Pose pose;
    float duration;
    float age = 0;
};

}  // namespace Cascade::Kit
