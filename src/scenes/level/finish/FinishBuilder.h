#pragma once

#include "scenes/level/LevelPlan.h"

namespace Cascade {

/// The lane with its five chain walls, and the basin beyond. Every ball that enters is paid for: in the basin
/// if the walls fall, and where it stands if one holds.
void BuildFinish(SceneObject& levelRoot, const LevelPlan& level);

}  // namespace Cascade
