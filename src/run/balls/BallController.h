#pragma once

#include "run/Links.h"

#include <vector>

namespace GameAssets::Scripts::InGame {

/// Puts the balls on a level's spawn points, then drives the container's upkeep and clean-up.
class BallController : public Component {
public:
    static inline Ref<BallController> Instance;

    Ref<GameConfigs> configs;
    Ref<BallContainer> ballContainer;
    Ref<VoidGameEvent> onNextLevelLoaded, onTriggerFinish, onGameNotRevived, onGameEnded;

    /// A marker over every waiting clone.
    void ShowIndicators();
    void HideIndicators();

    /// The clean-up of balls left behind; set pieces pause it while they carry balls.
    void EnableAutoDestroy() { autoDestroy = true; }
    void DisableAutoDestroy() { autoDestroy = false; }

private:
    struct Indicator {
        Ref<SceneObject> marker;
        Ref<Ball> clone;
    };

    void Awake() override;
    void Update() override;
    void OnDisable() override { Dispose(); }

    void Init();
    void SpawnBalls(std::span<const Ref<Transform>> spawnPoints);
    /// Nearest the road's start first.
    std::vector<Ref<Ball>> PointsToBalls(std::span<const Ref<Transform>> points) const;
    void UpdateCostumeBalls();
    void SpawnCloners();
    void CleanUp();
    void UpdateIndicators();
    void KeepOnRoad();
    void Dispose();

    std::vector<Indicator> indicators;
    Subscription updateDisposable;
    Subscription fixedDisposable;
    bool autoDestroy = true;
    bool isFinished = false;
};

}  // namespace GameAssets::Scripts::InGame
