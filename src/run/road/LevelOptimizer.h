#pragma once

#include "run/Links.h"

namespace GameAssets::Scripts::InGame {
class ObstacleItem;
}

namespace GameAssets::Scripts::Level {

/// Switches off what the balls have left behind: obstacles during the run, and the road at the finish.
class LevelOptimizer : public Component {
public:
    Ref<GameConfigs> configs;
    Ref<BallContainer> container;
    Ref<VoidGameEvent> onNextLevelLoaded;
    Ref<VoidGameEvent> onGameStart;

    /// Starts the culling afresh.
    void OnUpdate();
    void CheckOutSideObjects();
    /// Ends the culling, and soon hides every road piece but the finish's.
    void DisableRoads();

private:
    void Awake() override;

    void RecordObstacles();

    Subscription disposable;
    std::vector<Ref<ObstacleItem>> items;
};

}  // namespace GameAssets::Scripts::Level
