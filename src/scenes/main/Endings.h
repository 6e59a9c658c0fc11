#pragma once

#include "progression/prompts/UIEventHandler.h"

namespace Cascade {

/// Adds the screens that end a level, and binds them to `flow`. Bind the shop first: it unlocks the starting
/// skin as the level loads, and before that these would take it for the next reward.
void AddEndings(UIEventHandler& flow);

}  // namespace Cascade
