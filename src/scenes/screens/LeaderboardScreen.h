#pragma once

#include "progression/endings/Leaderboard.h"

namespace Cascade {

/// Its object is off until the success screen plays it.
Leaderboard& AddLeaderboard(SceneObject& sheet);

}  // namespace Cascade
