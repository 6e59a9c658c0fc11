#pragma once

#include "framework/save/Keyword.h"
#include "framework/upgrades/IUpgradeItem.h"

namespace GameAssets::Scripts {
class Currency;
class SkinContainer;
class SkinValue;
}  // namespace GameAssets::Scripts

namespace GameAssets::Scripts::Upgrade {

/// What the three upgrades share: a stored level, and the price and video multiplier that go with it.
class UpgradeItem : public IUpgradeItem {
public:
    /// The stored level of an upgrade, which needs no item.
    static int StoredLevel(UpgradeType type);

    void SetRequiredValues(std::vector<float> currencyValues, std::vector<int> multiplierValues) final;
    bool IsAvailableToUpgrade() const final;
    int GetLevel() const final { return StoredLevel(type); }
    void IncreaseLevel(int levels = 1) final;
    void DecreaseLevel(int levels = 1) final;
    int GetCurrency() const final;
    int GetMultiplier() const final;
    int GetMaxUpgrade() const final;

    const SkinValue& GetSkinValue() const;

protected:
    UpgradeItem(UpgradeType type, Keyword<int> maxUpgrade, Ref<Currency> currency,
                Ref<SkinContainer> skinContainer);
    ~UpgradeItem() = default;

    /// How many times the value has been stepped up.
    int CountedSteps() const;

private:
    UpgradeType type;
    Keyword<int> maxUpgrade;
    Ref<Currency> currency;
    Ref<SkinContainer> skinContainer;
    std::vector<float> curValues;
    std::vector<int> mulValues;
};

}  // namespace GameAssets::Scripts::Upgrade
