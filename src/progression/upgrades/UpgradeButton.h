#pragma once

#include "progression/Links.h"

namespace GameAssets::Scripts::UI {

/// Shows one upgrade, for cash or free for a video, and passes taps on. The panel decides every state.
class UpgradeButton : public Component {
public:
    Ref<Label> currencyText, levelText;
    Ref<SceneObject> moneyIcon;
    Ref<SceneObject> adsIcon;      ///< It is free, and a video is ready.
    Ref<SceneObject> loadingIcon;  ///< It is free, and none is.
    Ref<SceneObject> lockIcon, unLockIcon;
    Ref<Button> button;  ///< That takes its taps.
    CallbackList<> OnClicked;

    void OnClick();
    void EnableClick() { isClickable = true; }
    void DisableClick() { isClickable = false; }

    /// The levels that a video grants; 1 unless it is free.
    int GetMultiplier() const { return multiplierValue; }

    void UpdateCoinText(int coin);
    void UpdateLevelText(int level);
    /// The free look replaces the price; the cash look expects `UpdateCoinText` to have restored it.
    void SetUpgradeAvailable(bool adAvailable, int multiplier);
    /// Shows whether a video is ready, and keeps asking until one is.
    void CheckReward();
    /// One that is not clickable always looks locked.
    void SetLock(bool value);

    void PlayIdlePunchTween(float duration);
    void PlayPurchasePunchTween(float duration, std::function<void()> onCompleted);
    void StopTweens();

    /// Freezes its offer for the rest of the level.
    void Dispose();

private:
    int multiplierValue = 0;
    bool isClickable = false;
    bool isDisposed = false;
    Tween timerTween, punchTween;
};

}  // namespace GameAssets::Scripts::UI
