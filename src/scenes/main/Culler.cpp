/*
 * Creates the object with the level optimizer and links it to the shared configs, ball container
 * and level events.
 */
#include "scenes/main/Culler.h"

#include "run/road/LevelOptimizer.h"
#include "scenes/SharedAssets.h"

namespace Cascade {

void AddCuller() {
    auto& culler = SceneObject::Create("LevelOptimizer").Add<LevelOptimizer>();
    culler.configs = Shared().gameConfigs;
    culler.container = Shared().ballContainer;
    culler.onNextLevelLoaded = Shared().onNextLevelLoaded;
    culler.onGameStart = Shared().onGameStarted;
}

}  // namespace Cascade
