/*
 * Builds the three upgrade items, hands them their price and multiplier lists, and adds the
 * current skin's speed bonus to the two remote powers. `Init` has to run before an item is asked
 * for, while the powers need only the skin container.
 */
#include "framework/upgrades/UpgradeConfigs.h"

#include "framework/catalogues/SkinContainer.h"
#include "framework/game/Currency.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::Upgrade {

// Set `currency` and `skinContainer` first, as the items are built from them here. New items start
// with empty lists, and asking one for a price throws until its lists are set below.
void UpgradeConfigs::Init() {
    countUpgrade.emplace(currency, skinContainer);
    incomeUpgrade.emplace(currency, skinContainer);
    directionUpgrade.emplace(currency, skinContainer);

    const std::vector<int> multipliers = RemoteValues::GetUpgradeMultiplierValues();
    countUpgrade->SetRequiredValues(RemoteValues::GetCountCurrencyFrequency(), multipliers);
    incomeUpgrade->SetRequiredValues(RemoteValues::GetIncomeCurrencyFrequency(), multipliers);
    directionUpgrade->SetRequiredValues(RemoteValues::GetDirectionCurrencyFrequency(), multipliers);
}

IUpgradeItem& UpgradeConfigs::Item(UpgradeType type) {
    switch (type) {
    case UpgradeType::Count: return Count();
    case UpgradeType::Income: return Income();
    default: return Direction();
    }
}

float UpgradeConfigs::GetPowerValue() const {
    return RemoteValues::GetThrowPower() + GetSkinValue().BonusSpeed();
}

float UpgradeConfigs::GetClonePowerValue() const {
    return RemoteValues::GetClonePower() + GetSkinValue().BonusSpeed();
}

const SkinValue& UpgradeConfigs::GetSkinValue() const {
    return skinContainer->GetCurrentSkinValue();
}

}  // namespace GameAssets::Scripts::Upgrade
