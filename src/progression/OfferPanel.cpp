#include "progression/OfferPanel.h"

#include "progression/OfferButtons.h"

namespace GameAssets::Scripts::UI {

void OfferPanel::UpdateReviveButtonIcon() {
    ShowVideoIcon(*adIcon, *loadingIcon);
}

void OfferPanel::AutoShowCloseButton() {
    autoShowTween.Replace(HoldBackCloseButton(*this, *closeButton, [this] { UpdateReviveButtonIcon(); }));
}

}  // namespace GameAssets::Scripts::UI
