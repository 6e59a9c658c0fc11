/*
 * Sells the upgrades for cash or for a video and keeps their buttons in step with balance, price
 * and offer. `Awake` picks the layout, and `SetUp` loads the values and attaches the taps once ads
 * are initialized. A tap leads to `Purchase` directly when there is cash, or through
 * `OnVideoEnded` when the upgrade is free. State is changed first and then redrawn by
 * `CheckStatusUpgrades`, which reads it afresh. Once the game starts, the offers on the buttons
 * are frozen.
 */
#include "progression/upgrades/UpgradePanel.h"

#include "framework/feedback/HapticFeedback.h"
#include "framework/game/Currency.h"
#include "framework/math/RandomExtensions.h"
#include "framework/sound/SFXPlayer.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "progression/prompts/ForceUpgradeViewer.h"
#include "progression/upgrades/UpgradeButton.h"
#include "progression/upgrades/UpgradeVFX.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr float IdlePunchSeconds = 0.5f;
constexpr float PurchasePunchSeconds = 0.4f;
// `Direction` has to stay last, because `OnSale` drops it by taking only the first two.
constexpr std::array AllTypes{UpgradeType::Count, UpgradeType::Income, UpgradeType::Direction};

using Reporter = OrvaneAnalyticsReporter;

/// All that differs between the sales of the three upgrades.
struct Sale {
    const char* transactionSource;
    // The two report members point at overloads of the same name; the parameter type here picks
    // the one for a level or for a video result.
    void (Reporter::*reportLevel)(int);
    void (Reporter::*reportVideo)(VTRewardedAdResult);
    void (UpgradeVFX::*playEffect)();
};

// The enum value is the row number, so the rows must keep the order of `UpgradeType`.
const Sale& SaleOf(UpgradeType type) {
    static constexpr std::array<Sale, AllTypes.size()> Sales{{
        {"countUpgrade_purchased", &Reporter::ReportCountUpgradeButton, &Reporter::ReportCountUpgradeButton,
         &UpgradeVFX::PlayCount},
        {"incomeUpgrade_purchased", &Reporter::ReportIncomeUpgradeButton,
         &Reporter::ReportIncomeUpgradeButton, &UpgradeVFX::PlayIncome},
        {"directionUpgrade_purchased", &Reporter::ReportDirectionUpgradeButton,
         &Reporter::ReportDirectionUpgradeButton, &UpgradeVFX::PlayDirection},
    }};
    return Sales[static_cast<std::size_t>(type)];
}

}  // namespace

std::span<const UpgradeType> UpgradePanel::OnSale() {
    return std::span(AllTypes).first(IsOnSale(UpgradeType::Direction) ? 3 : 2);
}

bool UpgradePanel::IsOnSale(UpgradeType type) {
    return type != UpgradeType::Direction || RemoteValues::DirectionUpgradeIsEnabled();
}

UpgradeButton& UpgradePanel::ButtonOf(UpgradeType type) const {
    switch (type) {
    case UpgradeType::Count: return *countUpgrade;
    case UpgradeType::Income: return *incomeUpgrade;
    default: return *directionUpgrade;
    }
}

void UpgradePanel::Awake() {
    const bool hasThreeButtons = IsOnSale(UpgradeType::Direction);
    // Without the direction upgrade the older two-button layout is used. The references are
    // redirected before clicks are enabled, so that `ButtonOf` finds the visible buttons from here
    // on.
    if (!hasThreeButtons) {
        countUpgrade = oldCountUpgrade;
        incomeUpgrade = oldIncomeUpgrade;
    }
    newUpgradeContent->SetActive(hasThreeButtons);
    oldUpgradeContent->SetActive(!hasThreeButtons);
    for (const UpgradeType type : OnSale())
        ButtonOf(type).EnableClick();

    onVantorInitialized->Subscribe(*this, [this] { SetUp(); });
    onGameStart->Subscribe(*this, [this] {
        for (const UpgradeType type : OnSale())
            ButtonOf(type).Dispose();
    });
}

void UpgradePanel::SetUp() {
    // Ads that start late report ready a second time, which must not make one tap buy twice.
    if (!areClicksAttached)
        for (const UpgradeType type : OnSale())
            ButtonOf(type).OnClicked.Add(*this, [this, type] { OnClicked(type); });
    areClicksAttached = true;

    // Comes before the offer is drawn, as that step already asks the items for price and
    // affordability.
    configs->Init();
    RandomSelectAdUpgradeButton();
    CheckUpgradeTweens();
    onUpgradeValuesLoaded->Raise();
}

void UpgradePanel::CheckStatusUpgrades() {
    for (const UpgradeType type : OnSale()) {
        const IUpgradeItem& item = configs->Item(type);
        UpgradeButton& button = ButtonOf(type);
        button.UpdateLevelText(item.GetLevel());
        // The price is written before the look is set, because the free look replaces this text
        // with its own.
        button.UpdateCoinText(item.GetCurrency());
        button.SetUpgradeAvailable(IsFree(type), item.GetMultiplier());
        // Locked only when there is neither the cash nor a free offer.
        button.SetLock(!CanAfford(type) && !IsFree(type));
    }
}

// Offers a video only for something the player cannot pay for. If `Count` and `Income` are too
// dear and `Direction` is not, one of the first two becomes free at random; if none is too dear,
// no offer is added.
void UpgradePanel::RandomSelectAdUpgradeButton() {
    std::vector<UpgradeType> tooDear;
    for (const UpgradeType type : OnSale())
        if (!CanAfford(type))
            tooDear.push_back(type);

    RandomExtensions::Shuffle(tooDear);
    if (!tooDear.empty())
        IsFree(tooDear.front()) = true;
    CheckStatusUpgrades();
}

// Leaves an offer that is already there alone, so repeated calls do not make a second upgrade
// free.
void UpgradePanel::CheckAdActivate() {
    if (std::ranges::none_of(OnSale(), [this](UpgradeType type) { return IsFree(type); }))
        RandomSelectAdUpgradeButton();
}

void UpgradePanel::OnClicked(UpgradeType type) {
    if (!IsOnSale(type))
        return;

    // Drops a video request still pending from an earlier tap, so that it cannot grant its upgrade
    // on top of this one.
    ad.Cancel();
    // Cash comes first, even on a button that says it is free.
    if (CanAfford(type))
        Purchase(type, true, 1);
    else if (IsFree(type))
        ad.ShowRewarded(*this, [this, type](VTRewardedAdResult result) { OnVideoEnded(type, result); });
    else
        AdvertisementHandler::Instance->ReportAdIsNotReady(false);
    CheckStatusUpgrades();
}

// Each result is reported and the buttons are redrawn, but only a finished video buys anything.
void UpgradePanel::OnVideoEnded(UpgradeType type, VTRewardedAdResult result) {
    std::invoke(SaleOf(type).reportVideo, *orvaneAnalyticsReporter, result);
    CheckStatusUpgrades();
    CheckAdActivate();
    // A button's multiplier is 0 until its look is first set, so the floor of 1 ensures that a
    // watched video grants a level.
    if (result == VTRewardedAdResult::Finished)
        Purchase(type, false, std::max(ButtonOf(type).GetMultiplier(), 1));
}

// Shared by both ways of paying: `decreaseCurrency` is true for cash and false for a video, and
// `count` is the number of levels gained.
void UpgradePanel::Purchase(UpgradeType type, bool decreaseCurrency, int count) {
    if (!IsOnSale(type))
        return;

    const Sale& sale = SaleOf(type);
    IUpgradeItem& item = configs->Item(type);
    if (decreaseCurrency) {
        // Read before the level goes up, so the player pays the price that was on the button: at
        // 120, a balance of 500 falls to 380 and the report says -120.
        const int price = item.GetCurrency();
        currency->SetCurrency(currency->CurrentCurrency() - static_cast<float>(price));
        orvaneAnalyticsReporter->ReportCurrencyTransaction(SaturateToInt(-1.0 * price),
                                                           sale.transactionSource);
    }
    // Follows the payment, so that what is too dear is judged by the reduced balance.
    CheckAdActivate();
    item.IncreaseLevel(count);

    PlayFeedback();
    CheckStatusUpgrades();
    // The purchase punch takes the place of the idle one, so its end calls `CheckUpgradeTweens` to
    // set the right buttons pulsing again.
    ButtonOf(type).PlayPurchasePunchTween(PurchasePunchSeconds,
                                          [panel = Ref<UpgradePanel>(this)] { panel->CheckUpgradeTweens(); });
    std::invoke(sale.playEffect, *UpgradeVFX::Instance);

    orvaneAnalyticsReporter->ReportUpgraded(type, decreaseCurrency);
    // Asks for the level again, so the report carries the one just reached.
    std::invoke(sale.reportLevel, *orvaneAnalyticsReporter, item.GetLevel());
    forceUpgradeViewer->UpdateLastUpgradePurchasedLevel();
}

// Takes levels away without giving any currency back.
void UpgradePanel::Decrease(UpgradeType type, int count) {
    if (!IsOnSale(type))
        return;
    configs->Item(type).DecreaseLevel(count);
    CheckStatusUpgrades();
}

void UpgradePanel::PlayFeedback() {
    SFXPlayer::Instance->PlayBuy();
    hapticFeedback->Haptic(HapticTypes::MediumImpact);
}

void UpgradePanel::CheckUpgradeTweens() {
    for (const UpgradeType type : OnSale())
        CheckTween(type);
}

void UpgradePanel::CheckTween(UpgradeType type) {
    if (!IsOnSale(type))
        return;
    // Stopped in any case, so a button that has become too dear rests at its normal size.
    ButtonOf(type).StopTweens();
    if (CanAfford(type) || IsFree(type))
        ButtonOf(type).PlayIdlePunchTween(IdlePunchSeconds);
}

void UpgradePanel::ForceShow(UpgradeType type) {
    if (!IsOnSale(type) || CanAfford(type))
        return;
    // Adds the full price and not just the shortfall: with 50 in hand and a price of 120 the
    // balance becomes 170, which leaves 50 after buying.
    currency->AddCurrency(static_cast<float>(configs->Item(type).GetCurrency()));
    DisableAdAvailable();
    CheckStatusUpgrades();
}

void UpgradePanel::ForceHide(UpgradeType type) {
    if (!IsOnSale(type))
        return;
    // Cleared as well as redrawn, or the next `CheckStatusUpgrades` would bring the free look
    // back.
    IsFree(type) = false;
    ButtonOf(type).SetUpgradeAvailable(false, configs->Item(type).GetMultiplier());
    ButtonOf(type).SetLock(true);
}

bool UpgradePanel::CanAfford(UpgradeType type) const {
    return configs->Item(type).IsAvailableToUpgrade();
}

}  // namespace GameAssets::Scripts::UI
