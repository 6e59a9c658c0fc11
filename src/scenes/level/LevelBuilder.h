#pragma once

#include "scenes/level/LevelPlan.h"

namespace Cascade {

/// Makes the objects of a level's scene.
void BuildLevel(std::shared_ptr<const LevelPlan> plan);

}  // namespace Cascade
