/*
 * Keeps the readouts in step with the values behind them and turns button presses into setting
 * changes, restarts and reports. Awake ties these together: the balance is watched, the ball count
 * follows the spawn signal, and a loaded level announces the sound and haptic states to their
 * callback lists. Those two states live in other objects and are read afresh each time, while the
 * drawer's state is kept here.
 */
#include "progression/hud/UIHandler.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/feedback/HapticFeedback.h"
#include "framework/game/Currency.h"
#include "framework/levels/LevelLoader.h"
#include "framework/levels/LevelSystem.h"
#include "framework/sound/SFXPlayer.h"
#include "progression/Punch.h"
#include "run/GameStatusHandler.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"
#include "services/publisher/Orvane.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr Punch ReadoutPunch{.size = 0.1f, .vibrato = 10};
constexpr float PunchSeconds = 0.5f;

}  // namespace

void UIHandler::Awake() {
    onNextLevelLoaded->Subscribe(*this, [this] {
        RaiseHapticEvent();
        RaiseSoundEvent();
        UpdateBallCountText();
    });
    // Nothing else in this class refreshes the level number.
    UpdateLevelText();
    UpdateCoinText();
    // The value handed over is ignored, as UpdateCoinText reads the balance itself.
    Watch([this] { return currency->CurrentCurrency(); }, [this](float) { UpdateCoinText(); });
    settingButton->onClick.Add(*this, &UIHandler::RaiseSettingsEvent);
    soundButton->onClick.Add(*this, &UIHandler::ToggleSound);
    hapticButton->onClick.Add(*this, &UIHandler::ToggleHaptic);
    onBallSpawned->Subscribe(*this, [this] { UpdateBallCountText(); });
}

void UIHandler::UpdateLevelText() {
    levelText->text = Format("关卡 {0}", LevelSystem::GetLevelIndex());
}

void UIHandler::UpdateCoinText() {
    // Each readout has its own handle, so a punch of the balance does not cut off one of the ball
    // count.
    punchTween.Replace(ReadoutPunch.Play(*this, currencyText->transform, PunchSeconds));
    // Shows one decimal, so a balance of 12.34 reads 12.3.
    currencyText->text = Format("{0:.1f}", currency->CurrentCurrency());
}

void UIHandler::UpdateBallCountText() {
    collectTween.Replace(ReadoutPunch.Play(*this, collectedBallText->transform, PunchSeconds));
    collectedBallText->text = Format("{0}", GameStatusHandler::Instance->GetCollectedBallCount());
}

void UIHandler::OnClickRestartLevel() {
    const auto onResult = [this](VTRewardedAdResult result) {
        // The result matters only to the report: the level restarts whatever it is.
        orvaneAnalyticsReporter->ReportRestartButton(result);
        levelLoader->RestartLevel();
    };
    // On false the restart happens at once, so that the button still works when there is no ad to
    // show.
    if (!ad.ShowInterstitial(*this, &AdvertisementHandler::ShowRestartInterstitial, onResult))
        levelLoader->RestartLevel();
}

void UIHandler::OnShopButtonClicked() {
    orvaneAnalyticsReporter->ReportShopButton();
}

void UIHandler::OnPrivacyButtonClicked() {
    Orvane::ShowSettingsView();
}

void UIHandler::RaiseSettingsEvent() {
    // Starts out false, so the first press opens the drawer.
    settingsIsEnabled = !settingsIsEnabled;
    (settingsIsEnabled ? onEnableSettings : onDisableSettings).Invoke();
}

// Only reads the setting, so a level load can call it without changing anything.
void UIHandler::RaiseHapticEvent() {
    (haptic->IsActive() ? onEnableHaptic : onDisableHaptic).Invoke();
}

void UIHandler::RaiseSoundEvent() {
    (SFXPlayer::Instance->IsActive() ? onEnableSound : onDisableSound).Invoke();
}

void UIHandler::ToggleHaptic() {
    // The flip comes first, as the list is chosen by the new state.
    haptic->SetActive(!haptic->IsActive());
    RaiseHapticEvent();
}

void UIHandler::ToggleSound() {
    // Flips before announcing, as ToggleHaptic does.
    SFXPlayer::Instance->SetActive(!SFXPlayer::Instance->IsActive());
    RaiseSoundEvent();
}

}  // namespace GameAssets::Scripts::UI
