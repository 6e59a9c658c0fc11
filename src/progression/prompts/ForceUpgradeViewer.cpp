/*
 * Decides whether an upgrade prompt is due, picks one affordable upgrade at random and ties the
 * screen to its button. Forcing shows the backdrop and a hand, hides the input hint and disables
 * the other buttons, and the click on the forced button undoes all that. Two counts limit the
 * prompt: a lasting one in the preferences and one for the session in RemoteHandler.
 */
#include "progression/prompts/ForceUpgradeViewer.h"

#include "framework/math/RandomExtensions.h"
#include "framework/save/Preferences.h"
#include "framework/variables/RemoteHandler.h"
#include "progression/prompts/TutorialPanel.h"
#include "progression/upgrades/UpgradeButton.h"
#include "progression/upgrades/UpgradePanel.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr Keyword<int> UsedCount{"force_upgrade_used_count", 0};
constexpr Keyword<int> LastPurchaseLevel{"last_upgrade_purchased_level", 0};

}  // namespace

void ForceUpgradeViewer::Awake() {
    if (!UpgradePanel::IsOnSale(UpgradeType::Direction)) {
        // Swapped once here, so that HandOf and Hide need not know which layout is in use.
        countHandIcon = oldCountHandIcon;
        incomeHandIcon = oldIncomeHandIcon;
    }
    onGameStart->Subscribe(*this, [this] { Hide(); });
}

bool ForceUpgradeViewer::ForceUpgradeIsUsable() const {
    const int gap = RemoteValues::GetForcedUpgradePerLevel();
    // A gap below 1 turns the prompt off. With a gap of 3 and the last purchase on level 4, it is
    // due from level 7 on. The subtraction is done in 64 bits, so no saved level can overflow it.
    const bool isDue = gap >= 1 && std::int64_t{GetCurrentLevel()} - GetLastUpgradePurchasedLevel() >= gap;
    return isDue && !Affordable().empty() && GetUsedCount() < RemoteValues::ForceUpgradeShowLimit() &&
           RemoteHandler::instance->forceUpgradeShownCount < RemoteValues::GetForceUpgradeSessionLimit();
}

void ForceUpgradeViewer::Show() {
    // The session count goes up inside the log call, so removing the line would also disable the
    // session limit.
    Log::Info(Format("shown count force upgrade: {0}", ++RemoteHandler::instance->forceUpgradeShownCount));

    std::vector<UpgradeType> choices = Affordable();
    if (choices.empty())
        return;
    // Affordable keeps the order of sale, so without the shuffle the same type would come first
    // each time.
    RandomExtensions::Shuffle(choices);
    Force(choices.front());
    IncreaseUsedCount();
}

void ForceUpgradeViewer::Force(UpgradeType forced) {
    // Lets ShowDirection do nothing where that upgrade is not sold.
    if (!UpgradePanel::IsOnSale(forced))
        return;

    background->SetActive(true);
    HandOf(forced).SetActive(true);
    tutorialPanel->HideInput();

    upgradePanel->ForceShow(forced);
    for (const UpgradeType other : UpgradePanel::OnSale()) {
        if (other != forced) {
            upgradePanel->ForceHide(other);
            upgradePanel->ButtonOf(other).DisableClick();
        }
    }
    forcedClick.Replace(
        upgradePanel->ButtonOf(forced).OnClicked.Add(*this, &ForceUpgradeViewer::OnClickedUpgradeButton));
}

void ForceUpgradeViewer::OnClickedUpgradeButton() {
    // Otherwise every later purchase with this button would end the prompt again and bring the
    // input hint back.
    forcedClick.Dispose();
    Hide();
    tutorialPanel->ShowInput();
    // Unlocks all the buttons on sale without regard to price, so the status check has to come
    // after it.
    for (const UpgradeType type : UpgradePanel::OnSale())
        upgradePanel->ButtonOf(type).EnableClick();
    upgradePanel->CheckStatusUpgrades();
}

void ForceUpgradeViewer::OnClickedDirectionUpgradeButton() {
    if (UpgradePanel::IsOnSale(UpgradeType::Direction))
        OnClickedUpgradeButton();
}

void ForceUpgradeViewer::Hide() {
    background->SetActive(false);
    // Where direction is not on sale, its hand is never touched.
    for (const UpgradeType type : UpgradePanel::OnSale())
        HandOf(type).SetActive(false);
}

int ForceUpgradeViewer::GetLastUpgradePurchasedLevel() const {
    return Preferences::GetInt(LastPurchaseLevel);
}

void ForceUpgradeViewer::UpdateLastUpgradePurchasedLevel() {
    // Restarts the gap: after a purchase on level 7 with a gap of 3, the next prompt is due on
    // level 10.
    Preferences::SetInt(LastPurchaseLevel.key, GetCurrentLevel());
}

int ForceUpgradeViewer::GetUsedCount() const {
    return Preferences::GetInt(UsedCount);
}

void ForceUpgradeViewer::IncreaseUsedCount() {
    Preferences::Increase(UsedCount);
}

std::vector<UpgradeType> ForceUpgradeViewer::Affordable() const {
    std::vector<UpgradeType> types;
    for (const UpgradeType type : UpgradePanel::OnSale())
        if (upgradeConfigs->Item(type).IsAvailableToUpgrade())
            types.push_back(type);
    return types;
}

SceneObject& ForceUpgradeViewer::HandOf(UpgradeType type) const {
    // Whatever is neither Count nor Income gets the direction hand, so a further type would need
    // its own case.
    switch (type) {
    case UpgradeType::Count: return *countHandIcon;
    case UpgradeType::Income: return *incomeHandIcon;
    default: return *directionHandIcon;
    }
}

}  // namespace GameAssets::Scripts::UI
