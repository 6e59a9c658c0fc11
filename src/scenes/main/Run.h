#pragma once

#include "run/GameStatusHandler.h"

namespace GameAssets::Scripts {
class PoolingSystem;
}

namespace Cascade {

/// The run's state, its balls and their pools, the aim, the follow rig, the camera and the culler. The state
/// still needs its floating texts and coin fly.
GameStatusHandler& AddRun(PoolingSystem& pool);

}  // namespace Cascade
