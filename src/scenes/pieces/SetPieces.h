// The set pieces of the level format. docs/content.md lists their fields.
#pragma once

#include "scenes/level/PiecePlan.h"

namespace Cascade {

PieceBuild ReadSpiral(PiecePlan& plan);
PieceBuild ReadVortex(PiecePlan& plan);
PieceBuild ReadFanZone(PiecePlan& plan);
PieceBuild ReadRamp(PiecePlan& plan);
PieceBuild ReadHole(PiecePlan& plan);
PieceBuild ReadStair(PiecePlan& plan);

}  // namespace Cascade
