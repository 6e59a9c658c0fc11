/*
 * Works out each upgrade's value as a remote start plus a remote step for every counted level.
 * `CountedSteps` in the base class caps the steps, so levels past the maximum add nothing. Ball
 * count and income also add a bonus from the current skin, and the ball count adds the fail bonus,
 * which lives in the settings and so outlasts the item.
 */
#include "framework/upgrades/UpgradeItems.h"

#include "framework/catalogues/SkinContainer.h"
#include "framework/game/Currency.h"
#include "framework/save/Preferences.h"
#include "framework/save/SaveKeywords.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::Upgrade {

using namespace RemoteKeywords;

namespace {

constexpr Keyword<int> FailBonus = SaveKeywords::TemporaryFailBonusForCountValue;

float Stepped(float start, float step, int steps) {
    return start + step * static_cast<float>(steps);
}

/// An income below nothing would charge the player for every ball, so it counts as malformed.
float GetIncome(Keyword<float> pair) {
    // NaN fails the comparison too and gives the fallback. Start and step are checked separately,
    // so one bad value does not discard the other.
    const float value = RemoteValues::GetFloat(pair);
    return value >= 0 ? value : pair.fallback;
}

}  // namespace

CountUpgradeItem::CountUpgradeItem(Ref<Currency> currency, Ref<SkinContainer> skinContainer)
    : UpgradeItem(UpgradeType::Count, MaxCountUpgrade, currency, skinContainer) {}

int CountUpgradeItem::GetValue() const {
    // In double, which holds every int exactly, so that absurd remote values saturate instead of wrapping.
    const double step = RemoteValues::GetInt(IncreaseCountUpgradePerValue);
    // The double `step` makes the whole sum a double, so nothing overflows before the clamp. With
    // start 5, step 2, three counted steps, a skin bonus of 1 and a fail bonus of 2, it gives 5 +
    // 6 + 1 + 2 = 14.
    return SaturateToInt(RemoteValues::GetInt(StartCountUpgradeValue) + step * CountedSteps() +
                         GetSkinValue().BonusBallCount() + GetTemporaryFailBonus());
}

int CountUpgradeItem::GetTemporaryFailBonus() const {
    return Preferences::GetInt(FailBonus);
}

void CountUpgradeItem::IncreaseTemporaryFailBonus() {
    // The remote amount is read now and added to the stored total, so a later change to it leaves
    // bonuses already earned alone.
    Preferences::Increase(FailBonus, RemoteValues::GetTemporaryFailBonusForBallCount());
}

void CountUpgradeItem::ResetTemporaryFailBonus() {
    // Writes the fallback instead of removing the key, so both read the same.
    Preferences::SetInt(FailBonus.key, FailBonus.fallback);
}

IncomeUpgradeItem::IncomeUpgradeItem(Ref<Currency> currency, Ref<SkinContainer> skinContainer)
    : UpgradeItem(UpgradeType::Income, MaxIncomeUpgrade, currency, skinContainer) {}

float IncomeUpgradeItem::GetValue() const {
    // The skin's bonus is added once, not for each step.
    return Stepped(GetIncome(StartIncomeUpgradeValue), GetIncome(IncreaseIncomeUpgradePerValue),
                   CountedSteps()) +
           GetSkinValue().BonusIncome();
}

DirectionUpgradeItem::DirectionUpgradeItem(Ref<Currency> currency, Ref<SkinContainer> skinContainer)
    : UpgradeItem(UpgradeType::Direction, MaxDirectionUpgrade, currency, skinContainer) {}

float DirectionUpgradeItem::GetValue() const {
    // No skin bonus applies here, and the remote values are used without the check that
    // `GetIncome` makes.
    return Stepped(RemoteValues::GetFloat(StartDirectionUpgradeValue),
                   RemoteValues::GetFloat(IncreaseDirectionUpgradePerValue), CountedSteps());
}

}  // namespace GameAssets::Scripts::Upgrade
