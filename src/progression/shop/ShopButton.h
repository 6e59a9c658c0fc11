#pragma once

#include "progression/Links.h"

namespace GameAssets::Scripts::UI {

enum class ShopButtonState {
    Lock,     ///< The item can only be looked at.
    Select,   ///< It is owned, and a press puts it in use.
    Loading,  ///< It is on offer, but no video is ready.
    Ads,      ///< A video buys it.
    Current   ///< It is in use.
};

/// The one action button of a shop tab, with a look for each state.
class ShopButton : public Component {
public:
    Ref<SceneObject> lockStep, loadingStep, adsStep, currentStep, selectStep;
    Ref<Button> button;  ///< That takes its taps.
    CallbackList<> OnClickedButton;

    ShopButtonState CurrentState() const { return currentState; }
    void UpdateState(bool isLocked, bool isPurchased, int index, int currentIndex);
    void SetState(ShopButtonState state);
    void DisableSteps();
    void OnClick() { OnClickedButton.Invoke(); }

private:
    SceneObject& StepOf(ShopButtonState state) const;

    ShopButtonState currentState = ShopButtonState::Lock;
};

}  // namespace GameAssets::Scripts::UI
