/*
 * Runs the revive offer against a countdown that ends in the same way as the close button. A
 * finished video revives the run, while the other outcomes raise onGameNotRevived. While an ad is
 * pending the buttons do nothing more, since its callback decides how the screen is left.
 */
#include "progression/endings/RevivePanel.h"

#include "engine/ui/UiImage.h"
#include "framework/game/GameConfigs.h"
#include "framework/levels/LevelLoader.h"
#include "progression/shop/UICameraRenderer.h"
#include "run/GameStatusHandler.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::UI {

void RevivePanel::Show() {
    const bool isLocked = RemoteValues::RevivePanelIsLocked();
    // On a second loss without the lock, the offer is skipped and the run counts as not revived
    // straight away.
    if (reLifeUsed && !isLocked) {
        onGameNotRevived->Raise();
        return;
    }
    reLifeUsed = true;
    UICameraRenderer::Instance->ShowRevive();
    PlayProgressTween();
    closeButton->SetActive(!isLocked);
    restartButton->SetActive(isLocked);
}

void RevivePanel::PlayProgressTween() {
    progressTween.Replace(Tweens::Value(*this, 1, 0, configs->ReviveProgressDuration(), [this](float left) {
        progressBar->SetFill(left);
        // Checked on each step of the countdown, so a video that becomes available midway changes
        // the icons.
        UpdateReviveButtonIcons();
    }));
    progressTween.SetEase(Ease::Linear).OnComplete([this] { CloseButtonClicked(); });
}

void RevivePanel::ReviveButtonClicked() {
    StopProgressTween();
    if (ad.IsPending())
        return;
    // A false return means there is no video to wait for, so the offer ends here.
    if (!ad.ShowRewarded(*this, [this](VTRewardedAdResult result) { OnVideoEnded(result); }))
        onGameNotRevived->Raise();
}

void RevivePanel::OnVideoEnded(VTRewardedAdResult result) {
    orvaneAnalyticsReporter->ReportReviveButton(result);
    if (result != VTRewardedAdResult::Finished) {
        onGameNotRevived->Raise();
        return;
    }
    UICameraRenderer::Instance->DisableModels();
    GameStatusHandler::Instance->Revive();
}

void RevivePanel::CloseButtonClicked() {
    // Raising the event now would give the run up before the video's result is known.
    if (ad.IsPending())
        return;
    StopProgressTween();
    onGameNotRevived->Raise();
}

void RevivePanel::RestartButtonClicked() {
    if (ad.IsPending())
        return;
    StopProgressTween();
    ad.ShowInterstitialThen(*this, &AdvertisementHandler::ShowFailInterstitial, [this] { RestartLevel(); });
}

void RevivePanel::RestartLevel() {
    // Listeners hear that the run is over before the level is restarted.
    onGameNotRevived->Raise();
    levelLoader->RestartLevel();
}

}  // namespace GameAssets::Scripts::UI
