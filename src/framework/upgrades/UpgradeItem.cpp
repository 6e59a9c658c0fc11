/*
 * Implements what the upgrades share on top of a level kept in the settings, not in the item. Each
 * query reads that level afresh, so a change made through one item shows at once in any other of
 * the same type. The level picks the price and multiplier from the lists given to
 * `SetRequiredValues`, and `CountedSteps` turns it into the steps that the concrete values use.
 */
#include "framework/upgrades/UpgradeItem.h"

#include "framework/catalogues/SkinContainer.h"
#include "framework/game/Currency.h"
#include "framework/save/Preferences.h"
#include "framework/save/SaveKeywords.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::Upgrade {
namespace {

constexpr int FirstLevel = 1;

Keyword<int> LevelKeyword(UpgradeType type) {
    switch (type) {
    case UpgradeType::Count: return SaveKeywords::CountSaveKey;
    case UpgradeType::Income: return SaveKeywords::IncomeSaveKey;
    default: return SaveKeywords::DirectionSaveKey;
    }
}

/// Every level past the end of the list gets its last entry.
template <class T>
T AtLevel(const std::vector<T>& list, int level) {
    // With three entries, level 5 gives min(5, 3) - 1 = 2, the last index. The level must be at
    // least 1. For an empty list the index wraps to a huge number and `at` throws.
    return list.at(std::min<std::size_t>(level, list.size()) - FirstLevel);
}

}  // namespace

UpgradeItem::UpgradeItem(UpgradeType type, Keyword<int> maxUpgrade, Ref<Currency> currency,
                         Ref<SkinContainer> skinContainer)
    : type(type), maxUpgrade(maxUpgrade), currency(currency), skinContainer(skinContainer) {}

int UpgradeItem::StoredLevel(UpgradeType type) {
    // Lifts a stored zero or negative level to 1, which keeps the index in `AtLevel` from
    // wrapping.
    return std::max(Preferences::GetInt(LevelKeyword(type)), FirstLevel);
}

void UpgradeItem::SetRequiredValues(std::vector<float> currencyValues, std::vector<int> multiplierValues) {
    curValues = std::move(currencyValues);
    mulValues = std::move(multiplierValues);
}

bool UpgradeItem::IsAvailableToUpgrade() const {
    // Compares with the int price that callers get from `GetCurrency`, not the raw list entry, so
    // both agree on what a level costs.
    return currency->CurrentCurrency() >= static_cast<float>(GetCurrency());
}

void UpgradeItem::IncreaseLevel(int levels) {
    // A zero or negative amount is ignored, so this cannot lower the level. No money is taken
    // here.
    if (levels > 0)
        Preferences::SetInt(LevelKeyword(type).key, SaturateToInt(static_cast<double>(GetLevel()) + levels));
}

void UpgradeItem::DecreaseLevel(int levels) {
    // The subtraction cannot overflow, as both sides are at least 1. Level 3 less 5 gives -2 and
    // is stored as 1.
    if (levels > 0)
        Preferences::SetInt(LevelKeyword(type).key, std::max(GetLevel() - levels, FirstLevel));
}

int UpgradeItem::GetCurrency() const {
    return SaturateToInt(AtLevel(curValues, GetLevel()));
}

int UpgradeItem::GetMultiplier() const {
    return AtLevel(mulValues, GetLevel());
}

int UpgradeItem::GetMaxUpgrade() const {
    return RemoteValues::GetInt(maxUpgrade);
}

const SkinValue& UpgradeItem::GetSkinValue() const {
    return skinContainer->GetCurrentSkinValue();
}

int UpgradeItem::CountedSteps() const {
    // Level 1 counts no steps. With a maximum of 10, level 15 gives min(14, 10) = 10, though the
    // level and its price go on rising.
    return std::min(GetLevel() - FirstLevel, GetMaxUpgrade());
}

}  // namespace GameAssets::Scripts::Upgrade
