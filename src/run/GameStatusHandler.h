// The state of one run, made anew with each level load. Whoever finds that the run is over (the last claim,
// the settle check, an empty container) calls `LevelCompleted`, which decides once: it is won exactly when a
// ball has entered the finish.
#pragma once

#include "run/Links.h"
#include "run/RewardDisplays.h"

namespace Engine {
struct Finger;
}

namespace GameAssets::Scripts::InGame {

class GameStatusHandler : public Component {
public:
    static inline Ref<GameStatusHandler> Instance;

    Ref<GameManager> gameManager;
    Ref<LevelLoader> levelLoader;
    Ref<LevelSystem> levelSystem;
    Ref<Currency> currency;
    Ref<Zoning> zoning;
    Ref<SkinContainer> container;
    Ref<UpgradeConfigs> upgradeConfigs;
    Ref<BallContainer> ballContainer;
    Ref<CameraFeedback> cameraFeedback;
    Ref<HapticFeedback> hapticFeedback;
    Ref<OrvaneAnalyticsReporter> orvaneAnalyticsReporter;
    Ref<FloatingTexts> floatingTexts;
    Ref<CoinFly> coinFly;

    Ref<VoidGameEvent> onNextLevelLoaded, onGameStart, onGameWon, onTriggerFinish, onShopEnabled,
        onShopDisabled;
    Ref<VoidGameEvent> onGameRevive, onBallToTheHole, onBallSpawned;  ///< Raised here.

    /// A ball has entered the finish.
    bool IsFinished() const { return isFinished; }
    bool IsEnded() const { return isEnded; }
    /// The player's ball and every one spawned since.
    int GetCollectedBallCount() const { return collectedBallCount; }
    /// What the spawned balls have paid; claims at the finish are not part of it.
    float GetCollectedCurrency() const { return static_cast<float>(collectedCurrencyValue); }
    Ref<LevelSystem> GetLevelSystem() const { return levelSystem; }

    void BallSpawned();
    void CollectCurrency(float value) { collectedCurrencyValue += value; }
    /// Pays for a ball at the finish. The run ends shortly after the last claim.
    void BallClaimed(Vec3 position);
    void LevelCompleted();
    /// Reopens a lost run.
    void Revive();
    void ForceRestart();

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override { Dispose(); }

    void OnLevelLoaded();
    void RaiseGameStart(const Finger& finger);
    void Win();
    void Lose();
    void ReportFailPoint();
    void Dispose();

    int collectedBallCount = 1;
    double collectedCurrencyValue = 0;  ///< In a float, ninety tenths would fall short of 9 whole coins.
    bool isShopEnabled = false;
    bool isFinished = false;
    bool isEnded = false;
    Subscription firstTouch;
    Tween holeCheckTween;
};

}  // namespace GameAssets::Scripts::InGame
