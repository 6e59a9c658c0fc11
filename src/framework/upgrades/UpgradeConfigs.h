#pragma once

#include "framework/upgrades/UpgradeItems.h"

#include <optional>

namespace GameAssets::Scripts::Upgrade {

/// Owns the three upgrades, and gives the powers that the skin adds to.
class UpgradeConfigs : public Asset {
public:
    Ref<Currency> currency;
    Ref<SkinContainer> skinContainer;

    /// Builds the items anew, with the prices and multipliers that the remote values give now.
    void Init();

    /// These throw before the first `Init`.
    CountUpgradeItem& Count() { return countUpgrade.value(); }
    IncomeUpgradeItem& Income() { return incomeUpgrade.value(); }
    DirectionUpgradeItem& Direction() { return directionUpgrade.value(); }
    IUpgradeItem& Item(UpgradeType type);

    int GetLevel(UpgradeType type) const { return UpgradeItem::StoredLevel(type); }
    /// The force of a throw.
    float GetPowerValue() const;
    /// The force with which balls burst out of a clone.
    float GetClonePowerValue() const;
    const SkinValue& GetSkinValue() const;

private:
    std::optional<CountUpgradeItem> countUpgrade;
    std::optional<IncomeUpgradeItem> incomeUpgrade;
    std::optional<DirectionUpgradeItem> directionUpgrade;
};

}  // namespace GameAssets::Scripts::Upgrade
