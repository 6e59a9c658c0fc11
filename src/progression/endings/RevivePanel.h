#pragma once

#include "progression/OfferPanel.h"

namespace GameAssets::Scripts::UI {

/// Offers, against a countdown, to go on with a lost run for a video. Normally it does so once for each load
/// of the level. Locked by the remote switch, it does after every loss, and has a restart button for a close
/// button.
class RevivePanel : public OfferPanel {
public:
    Ref<GameConfigs> configs;
    Ref<LevelLoader> levelLoader;
    Ref<SceneObject> restartButton;
    Ref<UiImage> progressBar;
    Ref<VoidGameEvent> onGameNotRevived;  ///< Raised on every way out but a revive.

    void Show();
    void ReviveButtonClicked();
    /// Also the end of the countdown.
    void CloseButtonClicked();
    void RestartButtonClicked();
    void StopProgressTween() { progressTween.Kill(); }

private:
    void PlayProgressTween();
    void OnVideoEnded(VTRewardedAdResult result);
    void RestartLevel();

    Tween progressTween;
    bool reLifeUsed = false;  ///< An offer has been made since the level was loaded.
};

}  // namespace GameAssets::Scripts::UI
