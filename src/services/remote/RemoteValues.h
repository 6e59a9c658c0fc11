#pragma once

#include "framework/Prelude.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteKeywords.h"

namespace GameAssets::Scripts::Vantor {

/// The remote values by name. Nothing is cached, so a value that arrives late counts from its next read.
class RemoteValues {
public:
    using TextKeyword = Keyword<std::string_view>;

    /// Any harder, and a ball is through a wall within one physics step.
    static constexpr float StrongestPower = 200;
    /// As good as endless, yet safe to multiply by anything that the game does.
    static constexpr float LargestFloat = 1e9f;

    static float GetThrowPower() { return GetFloat(RemoteKeywords::StaticThrowPower, StrongestPower); }
    static float GetClonePower() { return GetFloat(RemoteKeywords::StaticClonePower, StrongestPower); }
    static int GetExtraCurrency() { return GetInt(RemoteKeywords::ExtraCurrencyRequestValue); }
    static float GetSensitivity() { return GetFloat(RemoteKeywords::Sensitivity); }
    static int GetForcedUpgradePerLevel() { return GetInt(RemoteKeywords::ForcedUpgradePerLevel); }
    static int GetChangeZonePerLevel() { return GetInt(RemoteKeywords::ChangeZonePerLevel); }
    static float GetVisibleTimeForCloseButton() {
        return GetFloat(RemoteKeywords::VisibleTimeForCloseButton);
    }
    static int GetRestartLevelIndex() { return GetInt(RemoteKeywords::RestartLevelIndex); }
    static int GetFirstInterstitialLevelIndex() {
        return GetInt(RemoteKeywords::FirstInterstitialLevelIndex);
    }
    static float GetSuccessInterstitialInterval() {
        return GetFloat(RemoteKeywords::SuccessInterstitialInterval);
    }
    static float GetFailInterstitialInterval() { return GetFloat(RemoteKeywords::FailInterstitialInterval); }
    static bool BannerIsEnable() { return GetBool(RemoteKeywords::BannerEnabled); }
    static int GetRateUsLevel() { return GetInt(RemoteKeywords::RateUsLevel); }
    static int GetTemporaryFailBonusForBallCount() {
        return GetInt(RemoteKeywords::TemporaryFailBonusForBallCount);
    }
    static int GetShowUpgradeRewardPopupPerLevel() {
        return GetInt(RemoteKeywords::ShowUpgradeRewardPopupPerLevel);
    }
    static int GetRewardPopupSessionLimit() { return GetInt(RemoteKeywords::RewardPopUpSessionLimit); }
    static int GetForceUpgradeSessionLimit() { return GetInt(RemoteKeywords::ForceUpgradeSessionLimit); }
    static bool VortexFinishIsEnabled() { return GetBool(RemoteKeywords::VortexFinishIsEnabled); }
    static bool DynamicUpgradeFXIsEnabled() { return GetBool(RemoteKeywords::DynamicUpgradeFXIsEnabled); }
    static bool RevivePanelIsLocked() { return GetBool(RemoteKeywords::RevivePanelIsLocked); }
    static bool DirectionUpgradeIsEnabled() { return GetBool(RemoteKeywords::DirectionUpgradeIsEnabled); }
    static bool UnlockShopItems() { return GetBool(RemoteKeywords::UnlockShopItems); }
    static int ForceUpgradeShowLimit() { return GetInt(RemoteKeywords::ForceUpgradeShowLimit); }
    static int RewardUpgradeShowLimit() { return GetInt(RemoteKeywords::RewardUpgradeShowLimit); }

    /// None of these lists is ever empty: a remote text that gives no usable list is logged, once, and the
    /// built-in one is used. The first two keep only what a build with that many levels or zones can use.
    static std::vector<int> GetUsableLevelList(int sceneCount = std::numeric_limits<int>::max());
    static std::vector<int> GetUsableZoneList(int zoneCount = std::numeric_limits<int>::max());
    static std::vector<int> GetUpgradeRewardSequenceList();
    /// The wins that each skin takes, by its index.
    static std::vector<int> GetSkinRewardLevels();
    static std::vector<int> GetUpgradeMultiplierValues();
    /// Prices by level, from level 1.
    static std::vector<float> GetCountCurrencyFrequency();
    static std::vector<float> GetIncomeCurrencyFrequency();
    static std::vector<float> GetDirectionCurrencyFrequency();

    /// The parsers behind the lists, which throw a `FormatError` for a malformed text.
    /// Runs of a count and a value: "2-3*1-10" is 3, 3, 10.
    static std::vector<int> GetFrequency(TextKeyword pair);
    /// Prices that grow from a start, by a step and by the factors in the runs of "upgrade_costs".
    static std::vector<float> GetCurrencyFrequency(Keyword<int> startPair, Keyword<int> perPair);
    static std::vector<int> GetIntSplit(std::string_view text, char separator);
    /// Keeps empty pieces.
    static std::vector<std::string_view> GetStringSplit(std::string_view text, char separator);

    static RemoteConfig& Remote() { return RemoteConfig::GetInstance(); }
    static int GetInt(Keyword<int> pair) { return Remote().GetInt(pair.key, pair.fallback); }
    static float GetFloat(Keyword<float> pair, float limit = LargestFloat) {
        return std::clamp(Remote().GetFloat(pair.key, pair.fallback), -limit, limit);
    }
    static bool GetBool(Keyword<bool> pair) { return Remote().GetBool(pair.key, pair.fallback); }
    static std::string_view GetString(TextKeyword pair) { return Remote().Get(pair.key, pair.fallback); }
};

}  // namespace GameAssets::Scripts::Vantor
