#pragma once

#include "engine/ui/SafeAreaFitter.h"
#include "progression/Links.h"
#include "services/ads/AdRequest.h"

namespace GameAssets::Scripts::UI {

/// The heads-up display: the level number, the balance, the run's ball count, the settings drawer and the
/// restart button.
class UIHandler : public SafeAreaFitter {
public:
    Ref<LevelLoader> levelLoader;
    Ref<Currency> currency;
    Ref<HapticFeedback> haptic;
    Ref<OrvaneAnalyticsReporter> orvaneAnalyticsReporter;
    Ref<Label> levelText, currencyText, collectedBallText;
    Ref<Button> settingButton, hapticButton, soundButton;
    Ref<VoidGameEvent> onNextLevelLoaded, onBallSpawned;
    CallbackList<> onEnableSettings, onDisableSettings;  ///< The drawer opens, or closes.
    CallbackList<> onEnableHaptic, onDisableHaptic;
    CallbackList<> onEnableSound, onDisableSound;

    void UpdateLevelText();
    void UpdateCoinText();
    void UpdateBallCountText();

    void OnClickRestartLevel();
    void OnShopButtonClicked();
    void OnPrivacyButtonClicked();

    /// Flips the drawer.
    void RaiseSettingsEvent();
    /// These invoke the list that matches the setting.
    void RaiseHapticEvent();
    void RaiseSoundEvent();

private:
    void Awake() override;

    void ToggleHaptic();
    void ToggleSound();

    Tween punchTween, collectTween;
    AdRequest ad;
    bool settingsIsEnabled = false;
};

}  // namespace GameAssets::Scripts::UI
