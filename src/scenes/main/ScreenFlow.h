#pragma once

#include "engine/ui/Button.h"
#include "framework/Prelude.h"

namespace Cascade {

/// Adds the screens that come before and after a run, and binds each to the signals that open and close it.
void AddScreenFlow(Button& shopButton);

}  // namespace Cascade
