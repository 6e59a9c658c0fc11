#pragma once

#include "progression/prompts/UpgradeRewardPanel.h"

namespace Cascade {

/// The popup that offers upgrade levels for a video.
UpgradeRewardPanel& AddUpgradeRewardScreen(TutorialPanel& tutorial);

}  // namespace Cascade
