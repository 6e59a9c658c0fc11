/*
 * Samples how far along the road a followed object is and shows it as the fill of a bar, from the
 * start of the game until the finish is triggered. The scale is worked out once at the start, so
 * the follower, the road and the finish must exist by then.
 */
#include "progression/hud/LevelProgress.h"

#include "engine/path/RoadPathHandler.h"
#include "engine/ui/UiImage.h"
#include "framework/events/GameEvents.h"
#include "framework/game/GameConfigs.h"
#include "run/camera/Follower.h"
#include "run/finish/Finish.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr float RunUp = 10;  ///< Road units at the start that leave the bar empty.

}  // namespace

void LevelProgress::Awake() {
    progressBar->SetFill(0);
    onGameStart->Subscribe(*this, [this] { OnGameStart(); });
    onTriggerFinish->Subscribe(*this, [this] {
        // Stops the sampling first, so that no later frame overwrites the full bar.
        StopProgressTimer();
        progressBar->SetFill(1);
    });
}

void LevelProgress::OnGameStart() {
    target = Find<Follower>()->transform;
    road = Find<RoadPathHandler>();
    // With the finish at distance 90, one unit is worth 1 / 100.
    minValue = 1 / (DistanceOf(Find<Finish>()->transform) + RunUp);
    StartProgressTimer();
}

void LevelProgress::StartProgressTimer() {
    disposable.Replace(EveryFrame([this] {
        if (Time::IsEveryNthFrame(configs->UpdateInterval()))
            progressBar->SetFill(minValue * (DistanceOf(*target) - RunUp));
    }));
}

float LevelProgress::DistanceOf(const Transform& place) const {
    return road->path.ClosestDistance(place.Position());
}

}  // namespace GameAssets::Scripts::UI
