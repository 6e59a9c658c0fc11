/*
 * Keeps a balance in memory and stores it in the preferences. OnEnable reads the stored value;
 * after that each change ends in SetCurrency, which limits it, raises the event and then stores
 * it.
 */
#include "framework/game/Currency.h"

#include "framework/save/Preferences.h"
#include "framework/save/SaveKeywords.h"

#include <algorithm>
#include <cmath>

namespace GameAssets::Scripts {
namespace {

/// An amount that is no number at all changes nothing.
float Saturated(float balance, float otherwise) {
    return std::isnan(balance) ? otherwise
                               : std::clamp(balance, -Currency::LargestBalance, Currency::LargestBalance);
}

}  // namespace

void Currency::OnEnable() {
    currentCurrency = Saturated(Preferences::GetFloat(SaveKeywords::Currency), 0);
}

void Currency::AddCurrency(float incrementAmount) {
    // Listeners hear the scaled amount before the balance moves and before the limit applies: with
    // a multiplier of 2, adding 5 raises 10.
    const float amount = multiplier * incrementAmount;
    onCurrencyChangedBy->Raise(amount);
    SetCurrency(currentCurrency + amount);
}

void Currency::SetCurrency(float currency) {
    currentCurrency = Saturated(currency, currentCurrency);
    RaiseCurrencyEvent();
    Preferences::SetFloat(SaveKeywords::Currency.key, currentCurrency);
}

void Currency::ResetCurrency() {
    SetCurrency(0);
    onCurrencyReset->Raise();
}

void Currency::RaiseCurrencyEvent() {
    onCurrencyChanged->Raise(currentCurrency);
}

}  // namespace GameAssets::Scripts
