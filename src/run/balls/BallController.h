#pragma once

#include "run/Links.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace GameAssets::Scripts::Level {
class SpawnPoint;
}

namespace GameAssets::Scripts::InGame {

class Cloner;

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
    bool IsAutoDestroying() const { return autoDestroy; }

private:
    struct Indicator {
        Ref<SceneObject> marker;
        Ref<Ball> clone;
    };

    void Awake() override;
    void OnDisable() override { Dispose(); }

    void Init();
    void SpawnBalls();
    /// Nearest the road's start first.
    std::vector<Ref<Ball>> PointsToBalls(std::span<const Ref<SpawnPoint>> points) const;
    void UpdateCostumeBalls();
    void SpawnCloners();
    void CleanUp();
    void TurnIndicators();
    void KeepOnRoad();
    void Dispose();

    Ref<Camera> camera;
    std::vector<Ref<Cloner>> cloners;
    std::vector<Indicator> indicators;
    Subscription updateDisposable;
    Subscription fixedDisposable;
    bool autoDestroy = true;
    bool isFinished = false;
};

}  // namespace GameAssets::Scripts::InGame
