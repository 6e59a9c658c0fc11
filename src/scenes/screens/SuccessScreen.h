#pragma once

#include "progression/endings/SuccessPanel.h"

namespace Cascade {

/// With its leaderboard.
SuccessPanel& AddSuccessScreen();

}  // namespace Cascade
