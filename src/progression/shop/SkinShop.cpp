/*
 * Adds the starting skin and video reports to the carousel.
 */
#include "progression/shop/SkinShop.h"

#include "services/analytics/OrvaneAnalyticsReporter.h"

namespace GameAssets::Scripts::UI {

void SkinShop::Setup() {
    // Granted before the base set-up, so the baseline is read after any effect on the current
    // index.
    if (container->At(0).IsLock())
        container->Purchase(0);
    ShopTab::Setup();
}

void SkinShop::ReportVideo(VTRewardedAdResult result, int index) const {
    orvaneAnalyticsReporter->ReportBallSkinButton(result);
    if (result == VTRewardedAdResult::Finished)
        orvaneAnalyticsReporter->ReportSkinClaim(container->At(index).SkinName());
}

}  // namespace GameAssets::Scripts::UI
