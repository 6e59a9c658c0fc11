#pragma once

#include "progression/prompts/UIEventHandler.h"

namespace Cascade {

/// Adds the popup that offers upgrade levels for a video. It needs the input hint to be there.
void AddUpgradeRewardScreen(UIEventHandler& flow);

}  // namespace Cascade
