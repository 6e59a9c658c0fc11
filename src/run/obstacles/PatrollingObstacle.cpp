/*
 * Runs the patrol as a chain of legs: when one move completes, it picks the next point and starts
 * the next move.
 */
#include "run/obstacles/PatrollingObstacle.h"

namespace GameAssets::Scripts::InGame {

void PatrollingObstacle::StartPatrol() {
    // Copied as world positions, so points attached to the obstacle do not drag the route along
    // with it.
    for (const Ref<Transform>& point : points)
        positions.push_back(point->Position());
    // An empty route would index past the end here and divide by zero later.
    if (!positions.empty())
        PlayRun();
}

void PatrollingObstacle::PlayRun() {
    constexpr float TurnDuration = 0.25f;
    const Vec3 goal = positions[currentRunIndex];
    lookTween.Replace(Tweens::LookAt(*this, transform, goal, TurnDuration, turnAxes));
    runTween.Replace(Tweens::MoveAtSpeed(*this, transform, goal, speed));
    runTween.SetEase(Ease::Linear).OnComplete([this] {
        // Three points give 0, 1, 2, 0 and so on.
        currentRunIndex = (currentRunIndex + 1) % positions.size();
        PlayRun();
    });
}

void PatrollingObstacle::StopPatrol() {
    runTween.Kill();
    lookTween.Kill();
}

}  // namespace GameAssets::Scripts::InGame
