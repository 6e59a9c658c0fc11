#pragma once

#include "framework/Prelude.h"
#include "services/ads/VTRewardedAdResult.h"

namespace DizidoZevod::LevelSystem {
class LevelSystem;
}

namespace GameAssets::Scripts {
class Currency;

namespace Upgrade {
class UpgradeConfigs;
enum class UpgradeType;
}  // namespace Upgrade
}  // namespace GameAssets::Scripts

namespace GameAssets::Scripts::Analytics {

/// Turns moments of the game into events for the publisher. Unless an operation is given a level, its event
/// carries the level number that the player sees.
class OrvaneAnalyticsReporter : public Asset {
public:
    Ref<Currency> currency;
    Ref<UpgradeConfigs> upgradeConfigs;
    Ref<LevelSystem> levelSystem;

    void ReportLevelStart();
    void ReportLevelSuccess(int totalCount);
    void ReportLevelFailed(int totalCount);
    void ReportBallReleased(float duration);
    void ReportFailPoint(int percent);
    /// `duration` is that of the last drag.
    void ReportFailUpgradeStatus(float duration);
    void ReportCompletedLevelState(int collectedBallCount);

    /// `upgradeLevel` takes the place of the level number.
    void ReportCountUpgradeButton(int upgradeLevel);
    void ReportIncomeUpgradeButton(int upgradeLevel);
    void ReportDirectionUpgradeButton(int upgradeLevel);
    void ReportUpgraded(UpgradeType type, bool isCash);
    void ReportShopButton();
    void ReportSkinClaim(const std::string& skinName);
    /// After the balance has changed. `amount` is negative for a purchase.
    void ReportCurrencyTransaction(int amount, const std::string& source);

    void ReportRewardedAdResult(std::string_view key, VTRewardedAdResult result);
    void ReportCountUpgradeButton(VTRewardedAdResult result);
    void ReportIncomeUpgradeButton(VTRewardedAdResult result);
    void ReportDirectionUpgradeButton(VTRewardedAdResult result);
    void ReportReviveButton(VTRewardedAdResult result);
    void ReportBallSkinButton(VTRewardedAdResult result);
    void ReportClaim5XButton(VTRewardedAdResult result);
    void ReportRestartButton(VTRewardedAdResult result);
    void ReportExtraUpgradeRewarded(VTRewardedAdResult result, UpgradeType type, int value);

    void ReportAdIsNotReady(bool isInterstitial);
    /// Both in seconds.
    void ReportAdNotShown(double durSinceLast, double interval);
    void ReportInterImpression();
};

}  // namespace GameAssets::Scripts::Analytics
