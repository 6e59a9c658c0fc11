/*
 * Ties the shared offer helpers to this panel's icons, close button and tween, for the screens
 * derived from it.
 */
#include "progression/OfferPanel.h"

#include "progression/OfferButtons.h"

namespace GameAssets::Scripts::UI {

void OfferPanel::UpdateReviveButtonIcons() {
    ShowVideoIcon(*adIcon, *loadingIcon);
}

void OfferPanel::AutoShowCloseButton() {
    autoShowTween.Replace(HoldBackCloseButton(*this, *closeButton, [this] { UpdateReviveButtonIcons(); }));
}

}  // namespace GameAssets::Scripts::UI
