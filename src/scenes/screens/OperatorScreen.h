#pragma once

#include "framework/Prelude.h"

namespace Cascade {

/// Before the run is built, as some of it is made to the size of the ball.
void ApplyOperatorTuning();

/// The creative capture tool. `hudSheet` carries the tab that shows where it opens, so that a recording
/// without the HUD has no trace of it.
void AddOperatorScreen(SceneObject& hudSheet);

}  // namespace Cascade
