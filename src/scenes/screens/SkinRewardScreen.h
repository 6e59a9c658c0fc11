#pragma once

#include "progression/endings/SkinRewardPanel.h"
#include "scenes/screens/ScreenParts.h"

namespace Cascade {

/// The skin that a level has unlocked, and what it does.
ScreenParts<SkinRewardPanel> AddSkinRewardScreen();

}  // namespace Cascade
