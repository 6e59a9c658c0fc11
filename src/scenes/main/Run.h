#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts {
class PoolingSystem;

namespace InGame {
class GameStatusHandler;
class IndicatorHandler;
}  // namespace InGame
}  // namespace GameAssets::Scripts

namespace Cascade {

struct RunParts {
    GameStatusHandler& status;  ///< Still needs its floating texts and coin fly.
    IndicatorHandler& aimLine;
};

/// The run's state, its balls and their pools, the aim, the follow rig and the camera.
RunParts AddRun(PoolingSystem& pool);

}  // namespace Cascade
