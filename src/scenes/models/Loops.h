// Movement that only dresses a model, and never stops.
#pragma once

#include "engine/tween/Animator.h"
#include "framework/Prelude.h"

namespace Cascade {

/// Calls `pose` with a progress that goes from 0 to 1 every `seconds`, through an animator on `object`.
void Loop(SceneObject& object, float seconds, std::function<void(float progress)> pose);
/// Keeps turning `part` about one of its own axes.
void Spin(Transform& part, Vec3 localAxis, float degreesPerSecond);

}  // namespace Cascade
