#pragma once

#include "progression/prompts/UIEventHandler.h"

namespace Cascade {

/// Adds the hub that turns the game's signals into lists of calls, for the screens to bind to.
UIEventHandler& AddScreenFlow();

}  // namespace Cascade
