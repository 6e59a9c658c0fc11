#pragma once

#include "run/obstacles/ObstacleItem.h"

#include <vector>

namespace GameAssets::Scripts::InGame {

/// An obstacle that goes from point to point, round and round, until something stops it.
class PatrollingObstacle : public ObstacleItem {
public:
    std::vector<Ref<Transform>> points;  ///< Read once, at the start. With none it stands still.

protected:
    PatrollingObstacle(float speed, Tweens::TurnAxes turnAxes) : speed(speed), turnAxes(turnAxes) {}

    void StartPatrol();
    void StopPatrol();

private:
    void OnDisable() override { StopPatrol(); }

    void PlayRun();

    float speed;  ///< Units a second.
    Tweens::TurnAxes turnAxes;
    std::vector<Vec3> positions;
    std::size_t currentRunIndex = 0;
    Tween runTween, lookTween;
};

}  // namespace GameAssets::Scripts::InGame
