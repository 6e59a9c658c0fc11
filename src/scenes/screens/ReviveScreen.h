#pragma once

#include "progression/endings/RevivePanel.h"
#include "scenes/screens/ScreenParts.h"

namespace Cascade {

/// The winged heart inside its countdown.
ScreenParts<RevivePanel> AddReviveScreen();

}  // namespace Cascade
