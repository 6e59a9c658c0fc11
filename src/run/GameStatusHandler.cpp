/*
 * Carries one run from the loaded level through the first touch to a win or a loss. Loading arms a
 * touch listener that starts the game, and the start event drops it. Claims then pay out and keep
 * pushing back a short timer. When that runs out, or when other code calls LevelCompleted, the
 * finish flag decides between Win and Lose. The ended flag lets this happen once, until Revive
 * clears it.
 */
#include "run/GameStatusHandler.h"

#include "engine/core/World.h"
#include "engine/input/Touch.h"
#include "engine/path/RoadPathHandler.h"
#include "engine/render/Camera.h"
#include "framework/catalogues/SkinContainer.h"
#include "framework/events/GameEvents.h"
#include "framework/feedback/CameraFeedback.h"
#include "framework/feedback/HapticFeedback.h"
#include "framework/game/Currency.h"
#include "framework/game/GameManager.h"
#include "framework/levels/LevelLoader.h"
#include "framework/pool/PoolingSystem.h"
#include "framework/sound/SFXPlayer.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "framework/zones/Zoning.h"
#include "run/aiming/IndicatorHandler.h"
#include "run/aiming/MovementController.h"
#include "run/balls/BallContainer.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"

namespace GameAssets::Scripts::InGame {
namespace {

// Only the number of coins shown flying. The money paid is the value of the income upgrade.
constexpr int CoinsPerClaim = 2;
constexpr float LastClaimWait = 0.5f;  ///< Seconds without a claim after which there will be no more.

}  // namespace

void GameStatusHandler::Awake() {
    CurrentHost().SetFramePolicy({.framesPerSecond = 60, .verticalSync = false, .keepScreenAwake = true});
    Instance = this;
    onNextLevelLoaded->Subscribe(*this, [this] { OnLevelLoaded(); });
    onGameStart->Subscribe(*this, [this] { firstTouch.Dispose(); });
    onTriggerFinish->Subscribe(*this, [this] { isFinished = true; });
    onShopEnabled->Subscribe(*this, [this] { isShopEnabled = true; });
    onShopDisabled->Subscribe(*this, [this] { isShopEnabled = false; });
    onGameWon->Subscribe(*this, [this] {
        zoning->SelectNextZone();
        container->IncreaseExp();
    });
}

void GameStatusHandler::Start() {
    levelLoader->LoadFirstLevel();
}

void GameStatusHandler::OnLevelLoaded() {
    cameraFeedback->Init(*Camera::Main());
    zoning->ChangeZone();
    firstTouch.Replace(
        Touch().onFingerDown.Subscribe(*this, [this](const Finger& finger) { RaiseGameStart(finger); }));
}

void GameStatusHandler::RaiseGameStart(const Finger& finger) {
    if (!finger.startedOverUi && !isShopEnabled)
        gameManager->StartGame();
}

void GameStatusHandler::BallSpawned() {
    hapticFeedback->Haptic(HapticTypes::HeavyImpact);
    ++collectedBallCount;
    onBallSpawned->Raise();
}

void GameStatusHandler::BallClaimed(Vec3 position) {
    // Each claim restarts the wait: claims at 0, 0.3 and 0.7 seconds end the run at 1.2.
    holeCheckTween.Kill();
    if (isEnded)
        return;
    hapticFeedback->Haptic(HapticTypes::HeavyImpact);
    SFXPlayer::Instance->PlayClaim();
    PoolingSystem::Instance->InstantiateItem("MoneyClaimFX", position);
    currency->AddCurrency(upgradeConfigs->Income().GetValue());
    if (coinFly)
        coinFly->AddCurrency(position, CoinsPerClaim);
    holeCheckTween = After(LastClaimWait, [this] { LevelCompleted(); });
}

void GameStatusHandler::LevelCompleted() {
    if (isEnded)
        return;
    // Set before Win or Lose calls out to other code, so that a nested call stops at the guard
    // above.
    isEnded = true;
    Find<IndicatorHandler>()->Hide();
    if (isFinished)
        Win();
    else
        Lose();
}

void GameStatusHandler::Win() {
    onBallToTheHole->Raise();
    SFXPlayer::Instance->PlaySuccess();
    upgradeConfigs->Count().ResetTemporaryFailBonus();
    gameManager->WinGame();
}

void GameStatusHandler::Lose() {
    ReportFailPoint();
    SFXPlayer::Instance->PlayLose();
    upgradeConfigs->Count().IncreaseTemporaryFailBonus();
    gameManager->LoseGame();
}

void GameStatusHandler::ReportFailPoint() {
    const Ref<RoadPathHandler> road = Find<RoadPathHandler>();
    if (!road)
        return;
    // Despite the getter's name, its value is taken as a distance along the road: 50 on a road of
    // 200 gives 0.25, reported as 25. The cast drops the rest, so 99.9 becomes 99.
    const float fraction = InverseLerp(0, road->path.Length(), ballContainer->GetLastPercentPoint());
    orvaneAnalyticsReporter->ReportFailPoint(static_cast<int>(fraction * 100));
    orvaneAnalyticsReporter->ReportFailUpgradeStatus(Find<MovementController>()->LastDragDuration());
}

void GameStatusHandler::Revive() {
    // Cleared first, as LevelCompleted and the hold-to-stop check both refuse to act while it is
    // set. The finish flag needs no reset, because a run is lost only while that is unset.
    isEnded = false;
    onGameRevive->Raise();
    Find<MovementController>()->Revive();
}

void GameStatusHandler::ForceRestart() {
    levelLoader->RestartLevel();
}

void GameStatusHandler::Dispose() {
    // A wait still pending could otherwise end the run after this component has been disabled.
    holeCheckTween.Kill();
    Touch().ClearListeners();
    cameraFeedback->Dispose();
}

}  // namespace GameAssets::Scripts::InGame
