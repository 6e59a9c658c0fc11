#pragma once

#include "progression/prompts/UIEventHandler.h"

namespace Cascade {

/// Adds the upgrade buttons in both their layouts, the prompt that points at one of them, and the effects of a
/// purchase. It needs the input hint to be there.
void AddUpgradeScreen(UIEventHandler& flow);

}  // namespace Cascade
