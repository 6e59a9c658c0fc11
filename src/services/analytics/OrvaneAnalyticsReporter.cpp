/*
 * Sends gameplay, upgrade, shop, currency and ad events to the publisher through the `Orvane`
 * functions. Plain events go through `Send`, which adds the level number from `LevelSystem`; level
 * milestones and currency transactions have `Orvane` calls of their own. The outcome of a rewarded
 * ad becomes part of the event's name rather than a parameter. Nothing is remembered between
 * calls: level, upgrade levels and balance are read at the moment of the report, so whether a
 * report comes before or after a change decides which value is sent.
 */
#include "services/analytics/OrvaneAnalyticsReporter.h"

#include "framework/game/Currency.h"
#include "framework/levels/LevelSystem.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "services/publisher/Orvane.h"

namespace GameAssets::Scripts::Analytics {
namespace {

int ShownLevel() {
    return LevelSystem::GetLevelIndex();
}

void Send(const std::string& name, const Params& parameters = {}) {
    Orvane::Event(name, ShownLevel(), parameters);
}

// Any result other than `Finished` and `Skipped` counts as "failed", and so would a value added to
// the enum later.
const char* GetAdResultMessage(VTRewardedAdResult result) {
    switch (result) {
    case VTRewardedAdResult::Finished: return "success";
    case VTRewardedAdResult::Skipped: return "canceled";
    default: return "failed";
    }
}

// The key and the outcome both end up in the name: "reviveButton" with `Finished` gives
// "RW_reviveButton_success". Changing a key therefore starts a new set of events at the publisher.
std::string AdResultEventName(std::string_view key, VTRewardedAdResult result) {
    return Format("RW_{}_{}", key, GetAdResultMessage(result));
}

// Picks one of three texts by upgrade type. Whatever is neither `Count` nor `Income` gets the
// direction text.
const char* ByUpgrade(UpgradeType type, const char* count, const char* income, const char* direction) {
    return type == UpgradeType::Count ? count : type == UpgradeType::Income ? income : direction;
}

// Returned by value, because the chain of `Set` calls yields a reference to a temporary that ends
// with the statement. If the levels are ints, they take three of the four int slots, which leaves
// room for a single further int.
Params UpgradeLevels(const UpgradeConfigs& upgrades) {
    return Params::New()
        .Set("ballCountLevel", upgrades.GetLevel(UpgradeType::Count))
        .Set("incomeLevel", upgrades.GetLevel(UpgradeType::Income))
        .Set("directionLevel", upgrades.GetLevel(UpgradeType::Direction));
}

/// Rounds down, saturating at the ends of the range; 0 for what is not a number.
std::int64_t WholeAmount(float amount) {
    // Lies just below the largest 64-bit integer, about 9.22e18, since casting a float outside the
    // integer's range is undefined. The test for NaN has to come first, as clamping would let a
    // NaN through to the cast. An amount of 12.75 gives 12, and -0.5 gives -1.
    constexpr float Largest = 9e18f;
    return std::isnan(amount) ? 0
                              : static_cast<std::int64_t>(std::clamp(std::floor(amount), -Largest, Largest));
}

}  // namespace

void OrvaneAnalyticsReporter::ReportLevelStart() {
    // Two different numbers go out: the level that the player sees as the event's level, and the
    // scene index as the parameter "level index". `Orvane::LevelStarted` also tells the publisher
    // which level is current, which a plain event would not do.
    Orvane::LevelStarted(ShownLevel(), Params::New().Set("level index", levelSystem->GetSceneIndex()));
}

void OrvaneAnalyticsReporter::ReportLevelSuccess(int totalCount) {
    Orvane::LevelCompleted(
        ShownLevel(),
        Params::New().Set("totalBallCount", totalCount).Set("level index", levelSystem->GetSceneIndex()));
}

// Carries no scene index, unlike the reports of start and success.
void OrvaneAnalyticsReporter::ReportLevelFailed(int totalCount) {
    Orvane::LevelFailed(ShownLevel(), Params::New().Set("totalBallCount", totalCount));
}

void OrvaneAnalyticsReporter::ReportBallReleased(float duration) {
    // A float is promoted to double in overload resolution, so the duration lands in the double
    // slots, not among the ints.
    Send("ball_released", Params::New().Set("duration", duration));
}

void OrvaneAnalyticsReporter::ReportFailPoint(int percent) {
    Send("level_fail_point", Params::New().Set("percent", percent));
}

void OrvaneAnalyticsReporter::ReportFailUpgradeStatus(float duration) {
    Send("level_fail_upgradeStatus", UpgradeLevels(*upgradeConfigs).Set("lastDragDuration", duration));
}

void OrvaneAnalyticsReporter::ReportCompletedLevelState(int collectedBallCount) {
    // With `collectedBallCount` added to three int levels, all four int slots are in use. Another
    // int would be refused with a logged error, so a new value needs another kind or another
    // event.
    Send("completed_level_userState",
         UpgradeLevels(*upgradeConfigs).Set("collectedBallCount", collectedBallCount));
}

void OrvaneAnalyticsReporter::ReportCountUpgradeButton(int upgradeLevel) {
    // Goes around `Send`, which would put the player's level where `upgradeLevel` belongs. The
    // overload that takes an ad result sends a differently named event through `Send`.
    Orvane::Event("ballCount_button_clicked", upgradeLevel);
}

void OrvaneAnalyticsReporter::ReportIncomeUpgradeButton(int upgradeLevel) {
    Orvane::Event("income_button_clicked", upgradeLevel);
}

void OrvaneAnalyticsReporter::ReportDirectionUpgradeButton(int upgradeLevel) {
    Orvane::Event("direction_button_clicked", upgradeLevel);
}

// Reads the level from `upgradeConfigs` at the time of the call, so a report made after the
// upgrade has been applied carries the new level.
void OrvaneAnalyticsReporter::ReportUpgraded(UpgradeType type, bool isCash) {
    Send(ByUpgrade(type, "ballcount_upgraded", "income_upgraded", "direction_upgraded"),
         Params::New().Set("priceType", isCash ? "cash" : "rw").Set("level", upgradeConfigs->GetLevel(type)));
}

void OrvaneAnalyticsReporter::ReportShopButton() {
    Send("shop_button_clicked");
}

void OrvaneAnalyticsReporter::ReportSkinClaim(const std::string& skinName) {
    Send("skin_claim", Params::New().Set("skinName", skinName));
}

void OrvaneAnalyticsReporter::ReportCurrencyTransaction(int amount, const std::string& source) {
    // The amount is sent as given, but the fractional balance is rounded down: a purchase of 20
    // that leaves 12.75 goes out as -20 with a final amount of 12.
    Orvane::Transaction("currency", ShownLevel(), amount, WholeAmount(currency->CurrentCurrency()), source);
}

// Common path of the button reports below, which differ only in their key. The event has no
// parameters.
void OrvaneAnalyticsReporter::ReportRewardedAdResult(std::string_view key, VTRewardedAdResult result) {
    Send(AdResultEventName(key, result));
}

void OrvaneAnalyticsReporter::ReportCountUpgradeButton(VTRewardedAdResult result) {
    ReportRewardedAdResult("ballCountUpgradeButton", result);
}

void OrvaneAnalyticsReporter::ReportIncomeUpgradeButton(VTRewardedAdResult result) {
    ReportRewardedAdResult("ballIncomeUpgradeButton", result);
}

void OrvaneAnalyticsReporter::ReportDirectionUpgradeButton(VTRewardedAdResult result) {
    ReportRewardedAdResult("directionUpgradeButton", result);
}

void OrvaneAnalyticsReporter::ReportReviveButton(VTRewardedAdResult result) {
    ReportRewardedAdResult("reviveButton", result);
}

void OrvaneAnalyticsReporter::ReportBallSkinButton(VTRewardedAdResult result) {
    ReportRewardedAdResult("ballSkinButton", result);
}

void OrvaneAnalyticsReporter::ReportClaim5XButton(VTRewardedAdResult result) {
    ReportRewardedAdResult("claim5XButton", result);
}

void OrvaneAnalyticsReporter::ReportRestartButton(VTRewardedAdResult result) {
    ReportRewardedAdResult("restartButton", result);
}

void OrvaneAnalyticsReporter::ReportExtraUpgradeRewarded(VTRewardedAdResult result, UpgradeType type,
                                                         int value) {
    const char* key = ByUpgrade(type, "extraBallCountUpgrade", "extraIncomeUpgrade", "extraDirectionUpgrade");
    // Builds the name itself instead of calling `ReportRewardedAdResult`, which has no way to pass
    // `value` along. A skipped ad for an income upgrade is sent as
    // "RW_extraIncomeUpgrade_canceled".
    Send(AdResultEventName(key, result), Params::New().Set("Value", value));
}

void OrvaneAnalyticsReporter::ReportAdIsNotReady(bool isInterstitial) {
    Send("ad_is_not_ready", Params::New().Set("type", isInterstitial ? "interstitial" : "rewarded"));
}

void OrvaneAnalyticsReporter::ReportAdNotShown(double durSinceLast, double interval) {
    Send("ad_not_shown",
         Params::New().Set("duration_since_last_ad", durSinceLast).Set("interstitial_interval", interval));
}

void OrvaneAnalyticsReporter::ReportInterImpression() {
    Send("inter_impression");
}

}  // namespace GameAssets::Scripts::Analytics
