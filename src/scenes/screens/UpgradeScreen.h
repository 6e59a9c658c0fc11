#pragma once

#include "progression/prompts/TutorialPanel.h"
#include "progression/upgrades/UpgradePanel.h"
#include "scenes/screens/ScreenParts.h"

namespace Cascade {

/// The upgrade buttons in both their layouts, the prompt that points at one of them, and the effects of a
/// purchase.
ScreenParts<UpgradePanel> AddUpgradeScreen(TutorialPanel& tutorial);

}  // namespace Cascade
