// The blobs under balls of diameter 1, made to be seen at the Euler angles (0, heading + 90, -180).
#pragma once

#include "framework/Prelude.h"

namespace Cascade {

Template BallShadow();
Template CarShadow();

}  // namespace Cascade
