#pragma once

#include "framework/Prelude.h"

namespace Cascade {

/// What switches off the obstacles and the road that the balls have left behind.
void AddCuller();

}  // namespace Cascade
