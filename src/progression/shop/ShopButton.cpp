/*
 * Turns what is known of the shown item into one of five button states and switches on the one
 * look that belongs to it. `ShopTab` calls `UpdateState` repeatedly, so a state that stays the
 * same must not hold the button again.
 */
#include "progression/shop/ShopButton.h"

#include "engine/ui/Button.h"
#include "services/ads/AdvertisementHandler.h"

namespace GameAssets::Scripts::UI {

using enum ShopButtonState;

// The tests run in order of rank: a lock hides ownership, and ownership hides video readiness. An
// owned item 3 gives `Current` when `currentIndex` is 3 and `Select` when it is 1.
void ShopButton::UpdateState(bool isLocked, bool isPurchased, int index, int currentIndex) {
    if (isLocked)
        SetState(Lock);
    else if (!isPurchased)
        SetState(AdvertisementHandler::Instance->IsRewardedVideoAvailable() ? Ads : Loading);
    else
        SetState(index == currentIndex ? Current : Select);
}

void ShopButton::SetState(ShopButtonState state) {
    // A tap meant for the waiting button must not start the video that has just come ready.
    if (state != currentState)
        button->Hold();
    DisableSteps();
    currentState = state;
    StepOf(state).SetActive(true);
}

void ShopButton::DisableSteps() {
    for (const Ref<SceneObject>& step : {lockStep, loadingStep, adsStep, currentStep, selectStep})
        step->SetActive(false);
}

SceneObject& ShopButton::StepOf(ShopButtonState state) const {
    switch (state) {
    case Lock: return *lockStep;
    case Select: return *selectStep;
    case Loading: return *loadingStep;
    case Current: return *currentStep;
    default: return *adsStep;
    }
}

}  // namespace GameAssets::Scripts::UI
