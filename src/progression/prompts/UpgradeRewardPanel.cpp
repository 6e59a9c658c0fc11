/*
 * Offers an upgrade in return for a video, either more balls or more income per ball, drawn at
 * random as the panel opens. Its size comes from a remote sequence, indexed by the saved number of
 * claims, so each granted reward moves one step on. Once the video ends, the panel closes and the
 * input hint returns, whatever the result.
 */
#include "progression/prompts/UpgradeRewardPanel.h"

#include "engine/ui/Label.h"
#include "framework/save/Preferences.h"
#include "framework/save/SaveKeywords.h"
#include "framework/variables/RemoteHandler.h"
#include "progression/prompts/TutorialPanel.h"
#include "progression/upgrades/UpgradePanel.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr float BallCountOdds = 0.65f;

}  // namespace

bool UpgradeRewardPanel::UpgradeRewardIsUsable() const {
    const int spacing = RemoteValues::GetShowUpgradeRewardPopupPerLevel();
    // A spacing below 1 turns the offer off, and testing that first also avoids a modulo by zero.
    // With 5, the offer is due on levels 5, 10, 15 and so on.
    const bool isDue = spacing >= 1 && GetCurrentLevel() % spacing == 0;
    return isDue && !IsRewardUsed() && GetUsedCount() < RemoteValues::RewardUpgradeShowLimit() &&
           RemoteHandler::instance->upgradeRewardPopUpShownCount < RemoteValues::GetRewardPopupSessionLimit();
}

void UpgradeRewardPanel::Show() {
    object.SetActive(true);
    // The increment in this log call feeds the session limit, so it must survive any change to the
    // logging.
    Log::Info(
        Format("shown count rw upg popup: {0}", ++RemoteHandler::instance->upgradeRewardPopUpShownCount));
    tutorialPanel->HideInput();
    Setup();
    AutoShowCloseButton();
    UpdateReviveButtonIcons();
    // Set on opening and not on claiming, so an offer that the player declines is used up too.
    SetRewardUsed(true);
    IncreaseUsedCount();
}

void UpgradeRewardPanel::Hide() {
    object.SetActive(false);
    tutorialPanel->ShowInput();
}

void UpgradeRewardPanel::Setup() {
    // With an even draw from 0 to 1, about 65 openings in 100 offer balls and the others income.
    isClone = Random().Value() <= BallCountOdds;
    titleText->text = isClone ? "更多分裂球数" : "更多单球收益";
    informationText->text = Format(" <color=green><size=75>+{0}</size></color> {1}", GetRewardValue(),
                                   isClone ? "更多球" : "单球收益");
    cloneIcon->SetActive(isClone);
    incomeIcon->SetActive(!isClone);
}

void UpgradeRewardPanel::ClaimButtonClicked() {
    // Keeps a second press from asking for another video while one is pending.
    if (ad.IsPending())
        return;
    // If no video can be shown, the panel closes with neither a reward nor a report.
    if (!ad.ShowRewarded(*this, [this](VTRewardedAdResult result) { OnVideoEnded(result); }))
        Hide();
}

void UpgradeRewardPanel::OnVideoEnded(VTRewardedAdResult result) {
    // Has to come before the reward: granting raises the claim count, and GetRewardValue would
    // then report the next value in the sequence.
    orvaneAnalyticsReporter->ReportExtraUpgradeRewarded(result, OfferedType(), GetRewardValue());
    if (result == VTRewardedAdResult::Finished)
        GiveReward();
    Hide();
}

int UpgradeRewardPanel::GetRewardValue() {
    const std::vector<int> sequence = GetRewardSequence();
    // With three values, counts 0 to 2 pick their own and 3 is held at 2, so the last value
    // repeats. The sequence must not be empty, as no index would then be valid.
    const int index = std::clamp(Preferences::GetInt(SaveKeywords::UpgradeRewardClaimCount), 0,
                                 static_cast<int>(sequence.size()) - 1);
    // Saving the held index keeps the count from running far past the end. If the sequence grows
    // later, the claims go on from there instead of skipping values.
    Preferences::SetInt(SaveKeywords::UpgradeRewardClaimCount.key, index);
    return sequence[index];
}

std::vector<int> UpgradeRewardPanel::GetRewardSequence() const {
    return RemoteValues::GetUpgradeRewardSequenceList();
}

void UpgradeRewardPanel::GiveReward() {
    // Without a panel nothing is granted, and the claim is not counted either.
    if (const Ref<UpgradePanel> panel = Find<UpgradePanel>()) {
        panel->Purchase(OfferedType(), false, GetRewardValue());
        IncreaseClaimedCount();
    }
}

void UpgradeRewardPanel::IncreaseClaimedCount() {
    Preferences::Increase(SaveKeywords::UpgradeRewardClaimCount);
}

bool UpgradeRewardPanel::IsRewardUsed() const {
    return Preferences::GetBool(SaveKeywords::UpgradeRewardUsed);
}

void UpgradeRewardPanel::SetRewardUsed(bool value) {
    Preferences::SetBool(SaveKeywords::UpgradeRewardUsed.key, value);
}

int UpgradeRewardPanel::GetUsedCount() const {
    // Saved in the preferences, so this count carries over from one run of the game to the next.
    return Preferences::GetInt(SaveKeywords::UpgradeRewardUsedCount);
}

void UpgradeRewardPanel::IncreaseUsedCount() {
    Preferences::Increase(SaveKeywords::UpgradeRewardUsedCount);
}

}  // namespace GameAssets::Scripts::UI
