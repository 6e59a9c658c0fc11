// Sells upgrades before the first touch of a level. A tap buys one level for cash. Of the upgrades that the
// player cannot afford, one is offered free for a video, which grants several levels at once.
#pragma once

#include "framework/events/GameEvents.h"
#include "framework/upgrades/IUpgradeItem.h"
#include "progression/Links.h"
#include "services/ads/AdRequest.h"

#include <array>
#include <span>

namespace GameAssets::Scripts::UI {

class ForceUpgradeViewer;
class UpgradeButton;

class UpgradePanel : public Component {
public:
    Ref<UpgradeConfigs> configs;
    Ref<Currency> currency;
    Ref<HapticFeedback> hapticFeedback;
    Ref<OrvaneAnalyticsReporter> orvaneAnalyticsReporter;
    Ref<ForceUpgradeViewer> forceUpgradeViewer;  ///< Is told of every purchase.

    /// The layout with three buttons, for when the direction upgrade is on sale.
    Ref<SceneObject> newUpgradeContent;
    Ref<UpgradeButton> countUpgrade, incomeUpgrade, directionUpgrade;
    /// The layout with two.
    Ref<SceneObject> oldUpgradeContent;
    Ref<UpgradeButton> oldCountUpgrade, oldIncomeUpgrade;

    Ref<VoidGameEvent> onGameStart, onVantorInitialized;
    Ref<VoidGameEvent> onUpgradeValuesLoaded;  ///< Raised here, each time that the buttons are set up.

    /// Direction is on sale only by a remote switch. Whatever is asked for one that is not, nothing happens.
    static std::span<const UpgradeType> OnSale();
    static bool IsOnSale(UpgradeType type);
    /// In the layout that is in use.
    UpgradeButton& ButtonOf(UpgradeType type) const;

    /// Brings every button up to date.
    void CheckStatusUpgrades();
    /// Makes one of the upgrades that the player cannot afford free, if there is one.
    void RandomSelectAdUpgradeButton();
    /// Likewise, unless one is free already.
    void CheckAdActivate();
    void DisableAdAvailable() { isFree.fill(false); }
    void PlayFeedback();
    /// Sets pulsing the buttons that are worth a tap, and stills the others.
    void CheckUpgradeTweens();

    void OnClicked(UpgradeType type);
    /// Adds `count` levels, charging the price of one or nothing. Either way it is reported as a purchase.
    void Purchase(UpgradeType type, bool decreaseCurrency, int count);
    /// Refunds and reports nothing.
    void Decrease(UpgradeType type, int count);
    void CheckTween(UpgradeType type);
    /// If the player cannot pay for it, grants its whole price and withdraws the free offers.
    void ForceShow(UpgradeType type);
    /// Shows it locked until the next refresh.
    void ForceHide(UpgradeType type);

    // The same, under the name of each upgrade.
    void OnCountClicked() { OnClicked(UpgradeType::Count); }
    void OnIncomeClicked() { OnClicked(UpgradeType::Income); }
    void OnDirectionClicked() { OnClicked(UpgradeType::Direction); }
    void UpgradeCount(bool decreaseCurrency, int count) {
        Purchase(UpgradeType::Count, decreaseCurrency, count);
    }
    void UpgradeIncome(bool decreaseCurrency, int count) {
        Purchase(UpgradeType::Income, decreaseCurrency, count);
    }
    void UpgradeDirection(bool decreaseCurrency, int count) {
        Purchase(UpgradeType::Direction, decreaseCurrency, count);
    }
    void DecreaseCount(int count) { Decrease(UpgradeType::Count, count); }
    void DecreaseIncome(int count) { Decrease(UpgradeType::Income, count); }
    void DecreaseDirection(int count) { Decrease(UpgradeType::Direction, count); }
    void CheckCountTween() { CheckTween(UpgradeType::Count); }
    void CheckIncomeTween() { CheckTween(UpgradeType::Income); }
    void CheckDirectionTween() { CheckTween(UpgradeType::Direction); }
    void ForceShowCountButton() { ForceShow(UpgradeType::Count); }
    void ForceShowIncomeButton() { ForceShow(UpgradeType::Income); }
    void ForceShowDirectionButton() { ForceShow(UpgradeType::Direction); }
    void ForceHideCountButton() { ForceHide(UpgradeType::Count); }
    void ForceHideIncomeButton() { ForceHide(UpgradeType::Income); }
    void ForceHideDirectionButton() { ForceHide(UpgradeType::Direction); }

private:
    void Awake() override;
    void SetUp();
    void OnVideoEnded(UpgradeType type, VTRewardedAdResult result);
    bool CanAfford(UpgradeType type) const;
    bool& IsFree(UpgradeType type) { return isFree[static_cast<std::size_t>(type)]; }

    std::array<bool, 3> isFree{};  ///< By `UpgradeType`: it is on offer for a video.
    bool areClicksAttached = false;
    AdRequest ad;
};

}  // namespace GameAssets::Scripts::UI
