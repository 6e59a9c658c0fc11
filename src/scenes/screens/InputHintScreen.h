#pragma once

#include "progression/prompts/UIEventHandler.h"

namespace Cascade {

/// Adds the hand that shows how to throw.
void AddInputHintScreen(UIEventHandler& flow);

}  // namespace Cascade
