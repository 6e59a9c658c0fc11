// Every value that the publisher can change without a new build, with the default that the game ships with.
#pragma once

#include "framework/save/Keyword.h"

namespace GameAssets::Scripts::Vantor::RemoteKeywords {

// The whole numbers from 1 to 65, once each. The two literals are joined into one, so the comma
// that ends the first is needed: without it 35 and 36 would read as 3536.
inline constexpr std::string_view Levels =
    "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,"
    "36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60,61,62,63,64,65";

inline constexpr Keyword<int> StartCountUpgradeValue{"start_count_upgrade_value", 10};
inline constexpr Keyword<int> IncreaseCountUpgradePerValue{"increase_count_upgrade_per_value", 1};
inline constexpr Keyword<int> MaxCountUpgrade{"max_count_upgrade", 20};
// The first price in the count upgrade's list, replacing the first factor in `UpgradeCosts`. Later
// prices grow from it: the second is 1.5 times the first by default, then passed through
// `QuarterValue`.
inline constexpr Keyword<int> StartCountUpgradeCurrency{"start_count_upgrade_currency", 5};
// Multiplied by the position in the list before it is added: a value of 2 would add 2 to the
// second price and 4 to the third. Since each price builds on the one before, these additions
// compound. At 0 only the factors count.
inline constexpr Keyword<int> IncreaseCountUpgradePerCurrency{"increase_count_upgrade_per_currency", 0};

inline constexpr Keyword<float> StartIncomeUpgradeValue{"start_income_upgrade_value", 0.1f};
inline constexpr Keyword<float> IncreaseIncomeUpgradePerValue{"increase_income_upgrade_per_value", 0.1f};
inline constexpr Keyword<int> MaxIncomeUpgrade{"max_income_upgrade", 20};
inline constexpr Keyword<int> StartIncomeUpgradeCurrency{"start_income_upgrade_currency", 6};
inline constexpr Keyword<int> IncreaseIncomeUpgradePerCurrency{"increase_income_upgrade_per_currency", 0};

inline constexpr Keyword<float> StartDirectionUpgradeValue{"start_direction_upgrade_value", 5};
inline constexpr Keyword<float> IncreaseDirectionUpgradePerValue{"increase_direction_upgrade_per_value", 2};
inline constexpr Keyword<int> MaxDirectionUpgrade{"max_direction_upgrade", 20};
inline constexpr Keyword<int> StartDirectionUpgradeCurrency{"start_direction_upgrade_currency", 6};
inline constexpr Keyword<int> IncreaseDirectionUpgradePerCurrency{"increase_direction_upgrade_per_currency",
                                                                  0};

// Runs of count-factor, shared by all three upgrades: 14 entries of 1.5, 20 of 1.2 and one of 1,
// so 35 prices. The first run must have a count of at least 1. This default is parsed outside the
// error handling in `ListOrDefault`, so a mistake in it would throw to the caller.
inline constexpr Keyword<std::string_view> UpgradeCosts{"upgrade_costs", "14-1.5*20-1.2*1-1"};
// One 1, then ten each of 3, 4 and 6, which makes 31 values.
inline constexpr Keyword<std::string_view> UpgradeMultipliers{"upgrade_multipliers", "1-1*10-3*10-4*10-6"};

inline constexpr Keyword<float> StaticThrowPower{"static_throwPower", 30};
inline constexpr Keyword<float> StaticClonePower{"static_clonePower", 15};
inline constexpr Keyword<int> ExtraCurrencyRequestValue{"android_extra_currency_request_value", 5};
inline constexpr Keyword<int> ChangeSkinPerLevel{"android_change_skin_per_level", 4};
// The quoted key, not the constant's name, ties a value to what the publisher sends, and the two
// can differ, as here. Renaming the constant is harmless; editing the key cuts the link.
inline constexpr Keyword<float> Sensitivity{"input_sensitivity_android", 17.5f};
// Stands for five entries of 3, five of 4 and one of 10. Every value must be at least 1, or the
// whole list is refused.
inline constexpr Keyword<std::string_view> SkinRewardLevels{"android_skin_reward_levels", "5-3*5-4*1-10"};
// Entries above the number of scenes are dropped when the list is read: with 40 scenes, 41 to 65
// go. The default has to contain 1, the one entry sure to survive.
inline constexpr Keyword<std::string_view> LevelList{"android_level_list", Levels};
inline constexpr Keyword<int> ForcedUpgradePerLevel{"android_forcedUpgrade_per_level", 6};
inline constexpr Keyword<int> ChangeZonePerLevel{"change_zone_per_level", 3};
inline constexpr Keyword<float> VisibleTimeForCloseButton{"visible_time_for_close_button", 3};
inline constexpr Keyword<int> RestartLevelIndex{"loop_start_level_index", 9};

inline constexpr Keyword<int> FirstInterstitialLevelIndex{"first_interstitial_level_index", 1};
inline constexpr Keyword<float> SuccessInterstitialInterval{"interstitial_interval", 30};
inline constexpr Keyword<float> FailInterstitialInterval{"fail_interstitial_interval", 30};
// Under the rule in `RemoteConfig::GetBool`, a default of true gives way only to the word "false".
inline constexpr Keyword<bool> BannerEnabled{"banner_enabled", true};

inline constexpr Keyword<int> RateUsLevel{"level_required_to_show_rate", 1};
// Keys are compared with their letter case, so the capital C has to match what the publisher
// sends.
inline constexpr Keyword<int> TemporaryFailBonusForBallCount{"temporary_fail_bonus_for_ballCount", 2};
// Must contain 1 for the same reason as the level list. With 4 zones the default comes down to 1,
// 2, 3 and 4.
inline constexpr Keyword<std::string_view> ZoneList{"zone_list", "1,2,3,4,5,6,7,8,9,10"};
// A plain comma list, not runs. Order and repeats are kept, and no range is applied.
inline constexpr Keyword<std::string_view> UpgradeRewardSequenceList{"upgradeRewardPopup_reward_sequence",
                                                                     "3,4,5,6"};
inline constexpr Keyword<int> ShowUpgradeRewardPopupPerLevel{"show_upgradeRewardPopup_per_level", 5};
inline constexpr Keyword<int> RewardPopUpSessionLimit{"reward_popup_session_limit", 5};
inline constexpr Keyword<int> ForceUpgradeSessionLimit{"force_upgrade_session_limit", 5};

inline constexpr Keyword<bool> VortexFinishIsEnabled{"vortex_level_end", true};
inline constexpr Keyword<bool> DynamicUpgradeFXIsEnabled{"dynamicUpgradeFX_enabled", true};
inline constexpr Keyword<bool> RevivePanelIsLocked{"revivePanel_isLocked", false};
inline constexpr Keyword<bool> DirectionUpgradeIsEnabled{"directionUpgrade_enabled", false};
inline constexpr Keyword<bool> UnlockShopItems{"unlock_shop_items", false};
inline constexpr Keyword<int> ForceUpgradeShowLimit{"force_upgrade_show_limit", 10};
inline constexpr Keyword<int> RewardUpgradeShowLimit{"reward_upgrade_show_limit", 10};

}  // namespace GameAssets::Scripts::Vantor::RemoteKeywords
