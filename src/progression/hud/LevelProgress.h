#pragma once

#include "progression/Links.h"

namespace GameAssets::Scripts::UI {

/// Shows how far the camera's rig has come toward the finish. A ball that enters the finish fills it.
class LevelProgress : public Component {
public:
    Ref<GameConfigs> configs;
    Ref<UiImage> progressBar;
    Ref<VoidGameEvent> onGameStart, onTriggerFinish;

    void StartProgressTimer();
    void StopProgressTimer() { disposable.Dispose(); }

private:
    void Awake() override;

    void OnGameStart();
    float DistanceOf(const Transform& place) const;

    Ref<Transform> target;
    Ref<RoadPathHandler> road;
    float minValue = 0;  ///< The share of the bar that one road unit fills.
    Subscription disposable;
};

}  // namespace GameAssets::Scripts::UI
