// Plain walls in the road, for bank shots and for choices. They do nothing but stand there.
#pragma once

#include "scenes/level/PiecePlan.h"

namespace Cascade {

PieceBuild ReadBlock(PiecePlan& plan);
/// Round at both ends, to part a crowd.
PieceBuild ReadIsland(PiecePlan& plan);
/// A wedge on one rail, which sends what rolls along that side across to the other.
PieceBuild ReadDeflector(PiecePlan& plan);

}  // namespace Cascade
