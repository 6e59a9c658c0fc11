/*
 * Fixes the offered skin in Init, shows it in Show, and purchases it once a video has finished.
 * Claiming, failing and closing all end in onNewSkinNotAvailable, so the flow goes on whatever the
 * player does.
 */
#include "progression/endings/SkinRewardPanel.h"

#include "engine/ui/Label.h"
#include "framework/catalogues/SkinContainer.h"
#include "progression/shop/BonusLine.h"
#include "progression/shop/UICameraRenderer.h"
#include "progression/shop/UIShopPreview.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"

namespace GameAssets::Scripts::UI {

const SkinValue& SkinRewardPanel::OfferedSkin() const {
    return container->At(offeredIndex);
}

void SkinRewardPanel::Init() {
    // The index is kept because the container's next skin moves on once this one is unlocked.
    offeredIndex = container->GetNextSkinIndex();
    skinNameText->text = OfferedSkin().SkinName() + "<size=60>球</size>";
}

void SkinRewardPanel::Show() {
    AutoShowCloseButton();
    // AutoShowCloseButton refreshes the icons only when its delay ends, so they need a first state
    // now.
    UpdateReviveButtonIcons();
    UICameraRenderer::Instance->DisableModels();
    UIShopPreview::Instance->ShowSkinPreview(&OfferedSkin());
    bonusInformationText->text = BonusLine(&OfferedSkin());
}

void SkinRewardPanel::ClaimButtonClicked() {
    if (ad.IsPending())
        return;
    // When no video starts, the panel leaves at once instead of waiting for a result.
    if (!ad.ShowRewarded(*this, [this](VTRewardedAdResult result) { OnVideoEnded(result); }))
        onNewSkinNotAvailable->Raise();
}

void SkinRewardPanel::OnVideoEnded(VTRewardedAdResult result) {
    orvaneAnalyticsReporter->ReportBallSkinButton(result);
    if (result == VTRewardedAdResult::Finished) {
        // OfferedSkin goes by the kept index, so the report below names the same skin that was
        // purchased here.
        container->Purchase(OfferedSkin());
        orvaneAnalyticsReporter->ReportSkinClaim(OfferedSkin().SkinName());
    }
    UICameraRenderer::Instance->DisableModels();
    onNewSkinNotAvailable->Raise();
}

void SkinRewardPanel::CloseButtonClicked() {
    // During a video the click is dropped, and OnVideoEnded raises the event instead.
    if (!ad.IsPending())
        onNewSkinNotAvailable->Raise();
}

}  // namespace GameAssets::Scripts::UI
