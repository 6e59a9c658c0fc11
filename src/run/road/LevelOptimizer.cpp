/*
 * Switches off obstacles that the farthest ball has left behind, and most of the road at the
 * finish. Loading a level records how far along the road each obstacle lies; the start of the game
 * begins a repeated check of those distances against the ball's travel. DisableRoads ends that
 * check before it hides the road.
 */
#include "run/road/LevelOptimizer.h"

#include "framework/events/GameEvents.h"
#include "framework/game/GameConfigs.h"
#include "run/balls/BallContainer.h"
#include "run/obstacles/ObstacleItem.h"
#include "run/road/RoadMeshCreator.h"

namespace GameAssets::Scripts::Level {
namespace {

constexpr int FramesPerPass = 10;
constexpr float HideDelay = 0.5f;  ///< Seconds, by when the camera has left that road behind.
constexpr std::size_t FinishPieces = 2;

}  // namespace

void LevelOptimizer::Awake() {
    onNextLevelLoaded->Subscribe(*this, [this] { RecordObstacles(); });
    onGameStart->Subscribe(*this, [this] { OnUpdate(); });
}

void LevelOptimizer::RecordObstacles() {
    const Ref<RoadPathHandler> road = Find<RoadPathHandler>();
    items = FindAll<ObstacleItem>();
    // The distance is taken once per load, so an obstacle that moves is still judged by where it
    // stood then.
    for (const Ref<ObstacleItem>& item : items)
        item->SetPercent(road->path.ClosestDistance(item->transform.Position()));
}

void LevelOptimizer::OnUpdate() {
    disposable.Replace(EveryFrame([this] {
        // CheckOutSideObjects uses the farthest ball unchecked, so one must exist before the call.
        if (container->GetFarthestBall() && Time::IsEveryNthFrame(FramesPerPass))
            CheckOutSideObjects();
    }));
}

void LevelOptimizer::CheckOutSideObjects() {
    const float travel = container->GetFarthestBall()->GetDistanceTravel();
    for (const Ref<ObstacleItem>& item : items)
        if (item && item->GetPercent() < travel - configs->ObstacleDestroyDistance())
            item->object.SetActive(false);
}

void LevelOptimizer::DisableRoads() {
    disposable.Dispose();
    After(HideDelay, [] {
        const std::vector<Ref<Transform>>& pieces = Find<RoadMeshCreator>()->roadPrefabs;
        // Adding on the left avoids the unsigned wrap of `size() - 2` on a road with fewer than
        // two pieces. Of 10 pieces, 0 to 7 are hidden.
        for (std::size_t i = 0; i + FinishPieces < pieces.size(); ++i)
            pieces[i]->object.SetActive(false);
    });
}

}  // namespace GameAssets::Scripts::Level
