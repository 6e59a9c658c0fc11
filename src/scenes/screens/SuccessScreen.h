#pragma once

#include "progression/endings/SuccessPanel.h"

namespace Cascade {

/// The happy face and what the level has paid, with the leaderboard that comes before them.
SuccessPanel& AddSuccessScreen();

}  // namespace Cascade
