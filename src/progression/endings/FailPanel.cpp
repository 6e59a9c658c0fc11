/*
 * Shows the lost screen and restarts the level on the first click, with Show making the button
 * usable again.
 */
#include "progression/endings/FailPanel.h"

#include "framework/levels/LevelLoader.h"
#include "progression/shop/UICameraRenderer.h"

namespace GameAssets::Scripts::UI {

void FailPanel::Show() {
    buttonUsed = false;
    UICameraRenderer::Instance->ShowLose();
}

void FailPanel::RestartButtonClicked() {
    if (buttonUsed)
        return;
    // Set before the ad starts, so a second click cannot queue another restart.
    buttonUsed = true;
    ad.ShowInterstitialThen(*this, &AdvertisementHandler::ShowFailInterstitial,
                            [this] { levelLoader->RestartLevel(); });
}

}  // namespace GameAssets::Scripts::UI
