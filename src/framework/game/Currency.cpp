#include "framework/game/Currency.h"

#include "framework/save/Preferences.h"
#include "framework/save/SaveKeywords.h"

namespace GameAssets::Scripts {

void Currency::OnEnable() {
    currentCurrency = Preferences::GetFloat(SaveKeywords::Currency);
}

void Currency::AddCurrency(float incrementAmount) {
    const float amount = multiplier * incrementAmount;
    onCurrencyChangedBy->Raise(amount);
    SetCurrency(currentCurrency + amount);
}

void Currency::SetCurrency(float currency) {
    currentCurrency = currency;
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
