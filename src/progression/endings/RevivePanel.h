#pragma once

#include "run/Links.h"
#include "services/ads/AdRequest.h"

namespace Engine {
class UiImage;
}

namespace GameAssets::Scripts::UI {

/// Offers, against a countdown, to go on with a lost run for a video. Normally it does so once for each load
/// of the level. Locked by the remote switch, it does after every loss, and has a restart button for a close
/// button.
class RevivePanel : public Component {
public:
    Ref<GameConfigs> configs;
    Ref<LevelLoader> levelLoader;
    Ref<OrvaneAnalyticsReporter> orvaneAnalyticsReporter;
    Ref<SceneObject> adIcon, loadingIcon, closeButton, restartButton;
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

    AdRequest ad;
    Tween progressTween;
    bool reLifeUsed = false;  ///< An offer has been made since the level was loaded.
};

}  // namespace GameAssets::Scripts::UI
