#pragma once

#include "framework/events/GameEvents.h"

namespace GameAssets::Scripts {

/// The player's balance, stored at every change. It is never clamped or rounded: whoever spends checks first.
class Currency : public Asset {
public:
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
