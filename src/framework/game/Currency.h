#pragma once

#include "framework/events/GameEvents.h"

namespace GameAssets::Scripts {

/// The player's balance, stored at every change. It is never rounded, and whoever spends checks first; but it
/// stops at `LargestBalance`, so that it is always a number that the store keeps and the HUD can show.
class Currency : public Asset {
public:
    /// Above any price, exact in a float, and short enough to read in the HUD's coin counter.
    static constexpr float LargestBalance = 1e10f;

    Ref<FloatGameEvent> onCurrencyChanged;  ///< Carries the new balance.
    Ref<VoidGameEvent> onCurrencyReset;
    Ref<FloatGameEvent> onCurrencyChangedBy;  ///< Carries the amount added.
    float multiplier = 1;                     ///< Of every amount added.

    float CurrentCurrency() const { return currentCurrency; }
    float Multiplier() const { return multiplier; }

    void AddCurrency(float incrementAmount);
    void SetCurrency(float currency);
    void ResetCurrency();
    void RaiseCurrencyEvent();

private:
    void OnEnable() override;

    float currentCurrency = 0;
};

}  // namespace GameAssets::Scripts
