#pragma once

#include "progression/endings/FailPanel.h"
#include "scenes/screens/ScreenParts.h"

namespace Cascade {

/// The sad face, a tip, and the way to try again.
ScreenParts<FailPanel> AddFailScreen();

}  // namespace Cascade
