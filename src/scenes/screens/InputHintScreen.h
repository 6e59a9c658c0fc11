#pragma once

#include "progression/prompts/TutorialPanel.h"

namespace Cascade {

/// The hand that shows how to throw.
TutorialPanel& AddInputHintScreen();

}  // namespace Cascade
