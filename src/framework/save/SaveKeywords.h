/*
 * Pairs the keys of saved progress with their fallbacks. Renaming a key string would make values
 * already saved under it read as absent.
 */
#pragma once

#include "framework/save/Keyword.h"

namespace GameAssets::Scripts::SaveKeywords {

// The three levels fall back to 1, the lowest level that `UpgradeItem::StoredLevel` gives.
inline constexpr Keyword<int> CountSaveKey{"COUNT_UPGRADE_LEVEL", 1};
inline constexpr Keyword<int> IncomeSaveKey{"INCOME_UPGRADE_LEVEL", 1};
inline constexpr Keyword<int> DirectionSaveKey{"DIRECTION_UPGRADE_LEVEL", 1};
// The fallback is also what a reset of the bonus writes.
inline constexpr Keyword<int> TemporaryFailBonusForCountValue{"temporaryFailBonusForCountValue", 0};
inline constexpr Keyword<float> Currency{"currency", 0};
inline constexpr Keyword<int> UpgradeRewardClaimCount{"CLAIMED_COUNT_FOR_UPGRADE_REWARD", 0};
inline constexpr Keyword<bool> UpgradeRewardUsed{"UPGRADE_REWARD_USED", false};
inline constexpr Keyword<int> UpgradeRewardUsedCount{"reward_upgrade_used_count", 0};

}  // namespace GameAssets::Scripts::SaveKeywords
