// Each wall stands across the finish's lane at `z`, in `parent`'s space, and asks for `count` balls.
#pragma once

#include "run/finish/ChainStrain.h"

namespace Cascade {

/// The real thing: jointed links, a lock that gives, and a trigger that counts.
ChainStrain& AddChainWall(SceneObject& parent, float z, int count);
/// Looks the same from afar, and costs the physics nothing.
ChainWall& AddStandInChainWall(SceneObject& parent, float z, int count);

}  // namespace Cascade
