// Soft dark blobs, which are all the shadow that anything casts.
#pragma once

#include "framework/Prelude.h"

namespace Cascade {

/// For balls of diameter 1, made to be seen at the Euler angles (0, heading + 90, -180).
Template BallShadow();
Template CarShadow();

/// For an object whose origin is on the deck.
void AddGroundShadow(SceneObject& root, float radius);

}  // namespace Cascade
