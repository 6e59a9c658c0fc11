#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::Upgrade {

enum class UpgradeType { Count, Income, Direction };

class IUpgradeItem {
public:
    /// Both lists are by level, from level 1, and neither may be empty.
    virtual void SetRequiredValues(std::vector<float> currencyValues, std::vector<int> multiplierValues) = 0;
    /// Whether the player can pay for the next level.
    virtual bool IsAvailableToUpgrade() const = 0;
    /// From 1, with no upper bound.
    virtual int GetLevel() const = 0;
    virtual void IncreaseLevel(int levels = 1) = 0;
    virtual void DecreaseLevel(int levels = 1) = 0;
    /// The price of the next level.
    virtual int GetCurrency() const = 0;
    /// How many levels a rewarded video grants.
    virtual int GetMultiplier() const = 0;
    /// How many levels past the first still add to the value.
    virtual int GetMaxUpgrade() const = 0;

protected:
    ~IUpgradeItem() = default;
};

template <class T>
class IUpgradeValue {
public:
    virtual T GetValue() const = 0;

protected:
    ~IUpgradeValue() = default;
};

}  // namespace GameAssets::Scripts::Upgrade
