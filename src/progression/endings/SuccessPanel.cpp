/*
 * Leads from a won level to the next one: the leaderboard comes first, and its callback opens the
 * content with the coins, the skin progress and two ways on. Claiming plays a rewarded video and
 * pays a bonus if it finishes; closing goes through an interstitial. Both share buttonUsed, so
 * that only one of them takes effect. Init has to run before the win unlocks a skin, because the
 * progress bar compares the index kept then with the current one.
 */
#include "progression/endings/SuccessPanel.h"

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "framework/catalogues/SkinContainer.h"
#include "framework/game/Currency.h"
#include "framework/levels/LevelLoader.h"
#include "progression/OfferButtons.h"
#include "progression/endings/Leaderboard.h"
#include "progression/hud/UICurrencyMovement.h"
#include "progression/shop/UICameraRenderer.h"
#include "progression/shop/UIShopPreview.h"
#include "run/GameStatusHandler.h"
#include "run/camera/Follower.h"
#include "run/finish/Finish.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr float VideoPollSeconds = 1;
constexpr float ProgressSeconds = 1;
constexpr int BonusCoins = 100;
constexpr float CoinFlySeconds = 2;

int CollectedAmount() {
    return SaturateToInt(GameStatusHandler::Instance->GetCollectedCurrency());
}

int BonusAmount() {
    // The product is made in double and then narrowed: 120 coins at a factor of 5 give 600, and a
    // huge total cannot overflow an int on the way.
    return SaturateToInt(static_cast<double>(CollectedAmount()) * RemoteValues::GetExtraCurrency());
}

}  // namespace

void SuccessPanel::Init() {
    buttonUsed = false;
    currentIndex = container->GetNextSkinIndex();
    extraText->text = Format("{0}X", RemoteValues::GetExtraCurrency());
}

void SuccessPanel::Show() {
    UIShopPreview::Instance->HidePreview(true);
    UICameraRenderer::Instance->ShowLeaderboard();
    leaderboard->object.SetActive(true);
    leaderboard->Show([panel = Ref<SuccessPanel>(*this)] { panel->ShowContent(); });
}

void SuccessPanel::ShowContent() {
    leaderboard->object.SetActive(false);
    completeContent->SetActive(true);
    AutoShowCloseButtons();
    CheckAd();
    UIShopPreview::Instance->HidePreview(true);
    UICameraRenderer::Instance->ShowWin();
    currencyText->text = Format("{0}", CollectedAmount());
    bonusCurrencyText->text = Format("{0}", BonusAmount());
    PlayProgressTween();
}

void SuccessPanel::AutoShowCloseButtons() {
    // No callback is needed here, as CheckAd keeps the icons up to date.
    autoShowTween.Replace(HoldBackCloseButton(*this, *closeButton));
}

void SuccessPanel::CheckAd() {
    UpdateReviveButtonIcons();
    // Each check books the next one, so the polling runs until adTween is killed. Going through
    // Replace keeps a single check pending.
    adTween.Replace(After(VideoPollSeconds, [this] { CheckAd(); }));
}

void SuccessPanel::PlayProgressTween() {
    previewImage->sprite = previewBackgroundImage->sprite = container->At(currentIndex).PreviewSprite();
    // If the next skin has moved on since Init, the kept one was unlocked by this win and the bar
    // fills to 100%. Otherwise it stops at the container's progress, so 0.4 ends at 40%.
    const bool hasUnlockedSkin = container->GetNextSkinIndex() != currentIndex;
    const float progress = hasUnlockedSkin ? 1 : container->GetExpProgress();
    progressTween.Replace(Tweens::Value(*this, 0, progress, ProgressSeconds, [this](float value) {
        progressBar->SetFill(value);
        progressText->text = Format("下个球<size=80></size><size=75>{0}%</size>", SaturateToInt(value * 100));
    }));
    progressTween.SetEase(Ease::Linear);
}

void SuccessPanel::OnClaimButtonClicked() {
    if (buttonUsed)
        return;
    // The polling stops here, or a later check would overwrite the icons that GrantBonus sets.
    adTween.Kill();
    // Takes the call's answer, so when no video starts the flag stays false and the close button
    // still works.
    buttonUsed = ad.ShowRewarded(*this, [this](VTRewardedAdResult result) {
        orvaneAnalyticsReporter->ReportClaim5XButton(result);
        if (result == VTRewardedAdResult::Finished)
            GrantBonus();
        else
            levelLoader->LoadNextLevel();
    });
}

void SuccessPanel::GrantBonus() {
    // Read once, so that the sum paid and the sum reported are the same.
    const int amount = BonusAmount();
    currency->AddCurrency(static_cast<float>(amount));
    orvaneAnalyticsReporter->ReportCurrencyTransaction(amount, "bonus_currency_claimed");
    ReportCompletedLevelState();

    // The ad paused the close button's delay, which would otherwise bring it back among the coins.
    autoShowTween.Kill();
    closeButton->SetActive(false);
    adIcon->SetActive(true);
    loadingIcon->SetActive(false);
    UICurrencyMovement::Instance->AddCurrency(Find<Follower>()->transform.Position(), BonusCoins);
    // The next level waits 2 seconds, which leaves the coin movement time to be seen.
    After(CoinFlySeconds, [this] { levelLoader->LoadNextLevel(); });
}

void SuccessPanel::OnCloseButtonClicked() {
    if (buttonUsed)
        return;
    // Set before the interstitial, so neither button can act again while it is up.
    buttonUsed = true;
    adTween.Kill();
    // Only a report: the run has paid this as it went.
    orvaneAnalyticsReporter->ReportCurrencyTransaction(CollectedAmount(), "finish_currency_claimed");
    ReportCompletedLevelState();
    ad.ShowInterstitialThen(*this, &AdvertisementHandler::ShowSuccessInterstitial,
                            [this] { levelLoader->LoadNextLevel(); });
}

void SuccessPanel::ReportCompletedLevelState() {
    // A level without a Finish has no ball count to give, and the report is left out.
    if (const Ref<Finish> finish = Find<Finish>())
        orvaneAnalyticsReporter->ReportCompletedLevelState(finish->CollectedFinishBallCount());
}

}  // namespace GameAssets::Scripts::UI
