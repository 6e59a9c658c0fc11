// The physical side of a ball template, the same for every skin. A ball is 1 across before it is scaled to
// the tuned size, and takes its object's name as `prefabName`.
#pragma once

#include "run/balls/CustomBall.h"

namespace Cascade {

Ball& AddBall(SceneObject& root);
/// The caller links `skin` and `rotatiableChild`.
CustomBall& AddCustomBall(SceneObject& root);

}  // namespace Cascade
