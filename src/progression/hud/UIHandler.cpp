#include "progression/hud/UIHandler.h"

#include "framework/feedback/HapticFeedback.h"
#include "framework/game/Currency.h"
#include "framework/levels/LevelLoader.h"
#include "framework/levels/LevelSystem.h"
#include "framework/sound/SFXPlayer.h"
#include "run/GameStatusHandler.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"
#include "services/publisher/Orvane.h"

namespace GameAssets::Scripts::UI {

void UIHandler::Awake() {
    onNextLevelLoaded->Subscribe(*this, [this] {
        RaiseHapticEvent();
        RaiseSoundEvent();
        UpdateBallCountText();
    });
    UpdateLevelText();
    UpdateCoinText();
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
    Punch(*currencyText, punchTween);
    currencyText->text = Format("{0:.1f}", currency->CurrentCurrency());
}

void UIHandler::UpdateBallCountText() {
    Punch(*collectedBallText, collectTween);
    collectedBallText->text = Format("{0}", GameStatusHandler::Instance->GetCollectedBallCount());
}

void UIHandler::Punch(Label& label, Tween& tween) {
    constexpr float Swell = 0.1f, Duration = 0.5f, Elasticity = 1;
    constexpr int Vibrato = 10;
    label.transform.SetLocalScale(Vec3::One);
    tween.Replace(
        Tweens::PunchScale(*this, label.transform, Vec3::All(Swell), Duration, Vibrato, Elasticity));
}

void UIHandler::OnClickRestartLevel() {
    const auto onResult = [this](VTRewardedAdResult result) {
        orvaneAnalyticsReporter->ReportRestartButton(result);
        levelLoader->RestartLevel();
    };
    if (!restartAd.ShowInterstitial(*this, &AdvertisementHandler::ShowRestartInterstitial, onResult))
        levelLoader->RestartLevel();
}

void UIHandler::OnShopButtonClicked() {
    orvaneAnalyticsReporter->ReportShopButton();
}

void UIHandler::OnPrivacyButtonClicked() {
    Orvane::ShowSettingsView();
}

void UIHandler::RaiseSettingsEvent() {
    settingsIsEnabled = !settingsIsEnabled;
    (settingsIsEnabled ? onEnableSettings : onDisableSettings).Invoke();
}

void UIHandler::RaiseHapticEvent() {
    (haptic->IsActive() ? onEnableHaptic : onDisableHaptic).Invoke();
}

void UIHandler::RaiseSoundEvent() {
    (SFXPlayer::Instance->IsActive() ? onEnableSound : onDisableSound).Invoke();
}

void UIHandler::ToggleHaptic() {
    haptic->SetActive(!haptic->IsActive());
    RaiseHapticEvent();
}

void UIHandler::ToggleSound() {
    SFXPlayer::Instance->SetActive(!SFXPlayer::Instance->IsActive());
    RaiseSoundEvent();
}

}  // namespace GameAssets::Scripts::UI
