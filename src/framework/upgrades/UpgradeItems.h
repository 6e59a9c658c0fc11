// The three upgrades. Each value is worked out at the call, from the stored level, the remote values and the
// current skin.
#pragma once

#include "framework/upgrades/UpgradeItem.h"

namespace GameAssets::Scripts::Upgrade {

/// How many balls burst out of a clone.
class CountUpgradeItem final : public UpgradeItem, public IUpgradeValue<int> {
public:
    CountUpgradeItem(Ref<Currency> currency, Ref<SkinContainer> skinContainer);

    int GetValue() const override;

    /// Extra balls that pile up with every lost level, until one is won.
    int GetTemporaryFailBonus() const;
    void IncreaseTemporaryFailBonus();
    void ResetTemporaryFailBonus();
};

/// What a ball pays.
class IncomeUpgradeItem final : public UpgradeItem, public IUpgradeValue<float> {
public:
    IncomeUpgradeItem(Ref<Currency> currency, Ref<SkinContainer> skinContainer);

    float GetValue() const override;
};

/// The length of the aim line.
class DirectionUpgradeItem final : public UpgradeItem, public IUpgradeValue<float> {
public:
    DirectionUpgradeItem(Ref<Currency> currency, Ref<SkinContainer> skinContainer);

    float GetValue() const override;
};

}  // namespace GameAssets::Scripts::Upgrade
