/*
 * Runs a wrapping carousel over the catalogue that a subclass supplies. `shownIndex` is the item
 * being looked at, the catalogue's current index is the one in use, and `baselineIndex` is the
 * choice last announced. Stepping moves only the first; a tap on an owned item changes the second;
 * `Hide` brings the third up to date. While the tab is open, a repeating timer keeps the button in
 * step with video readiness.
 */
#include "progression/shop/ShopTab.h"

#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "framework/catalogues/Catalogue.h"
#include "framework/feedback/HapticFeedback.h"
#include "progression/Punch.h"
#include "progression/shop/BonusLine.h"
#include "progression/shop/ShopButton.h"
#include "progression/shop/UICameraRenderer.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr float VideoPollSeconds = 0.5f;
constexpr float SlideSeconds = 0.125f;   ///< Out, and as many back in.
constexpr float SlideInDistance = 1000;  ///< Canvas units.
constexpr Punch NamePunch{.size = 0.25f, .vibrato = 2};
constexpr float NamePunchSeconds = 0.2f;

}  // namespace

void ShopTab::Setup() {
    // Read before the unlock and written back after it, so that unlocking the whole catalogue
    // leaves the player's choice as it was.
    baselineIndex = Items().CurrentIndex();
    if (RemoteValues::UnlockShopItems()) {
        Items().PurchaseAll();
        Items().SetCurrentIndex(baselineIndex);
    }
    button->OnClickedButton.Add(*this, &ShopTab::OnShopButtonClicked);
}

void ShopTab::Show() {
    UICameraRenderer::Instance->DisableModels();
    StopSliding();
    Select(Items().CurrentIndex());
    CheckAds();
}

void ShopTab::Hide() {
    adTween.Kill();
    // Left to finish, a slide would put its preview over whatever the UI camera shows next.
    StopSliding();
    if (IsChanged()) {
        // Moved before the signal goes out, so a listener that asks `IsChanged` already gets no.
        baselineIndex = Items().CurrentIndex();
        ChangeSignal().Raise();
    }
}

bool ShopTab::IsChanged() const {
    return Items().CurrentIndex() != baselineIndex;
}

void ShopTab::Select(int index) {
    // Set first, since the name, preview, bonus and button state below are all looked up through
    // it.
    shownIndex = index;
    SetSkinName(ShownName());
    RefreshItem();
    UpdateState();
}

void ShopTab::SetSkinName(const std::string& name) {
    itemNameText->text = name;
    punchTween.Replace(NamePunch.Play(*this, itemNameText->transform, NamePunchSeconds));
}

void ShopTab::SetBonusText(const CatalogueItem* item) {
    bonusInformationText->text = BonusLine(item);
}

void ShopTab::RefreshItem() {
    ShowPreview();
    SetBonusText(&Items().At(shownIndex));
}

void ShopTab::UpdateState() {
    const CatalogueItem& item = Items().At(shownIndex);
    button->UpdateState(item.IsLock(), item.IsPurchased(), shownIndex, Items().CurrentIndex());
}

void ShopTab::CheckAds() {
    UpdateState();
    // Each run books the next one, and `adTween` holds the booking so that `Hide` can end the
    // chain.
    adTween.Replace(After(VideoPollSeconds, [this] { CheckAds(); }));
}

void ShopTab::OnShopButtonClicked() {
    // During a slide the button still has the state of the item that is leaving.
    UpdateState();
    if (button->CurrentState() == ShopButtonState::Ads) {
        // The index is copied at the tap, because the player can step on before the result
        // arrives.
        ad.ShowRewarded(*this, [this, index = shownIndex](auto result) { OnRewardedResult(result, index); });
    } else if (button->CurrentState() == ShopButtonState::Select) {
        Items().SetCurrentIndex(shownIndex);
        UpdateState();
    }
    hapticFeedback->Haptic(HapticTypes::MediumImpact);
    RefreshItem();
}

/// `index` is the item that the video was for, wherever the carousel has got to since.
void ShopTab::OnRewardedResult(VTRewardedAdResult result, int index) {
    // Comes before the early return, so unfinished videos are reported too.
    ReportVideo(result, index);
    if (result != VTRewardedAdResult::Finished)
        return;
    Items().Purchase(index);
    // Brings the carousel back to the item just won: if the video was for item 2 and the player
    // has moved to 4, item 2 is shown again. A slide still on its way out ends by selecting
    // `shownIndex`, and so lands there as well.
    shownIndex = index;
    itemNameText->text = ShownName();
    RefreshItem();
    UpdateState();
}

void ShopTab::Step(int direction, Ease ease) {
    const int count = Items().Size();
    // Adding `count` keeps the sum from going negative: with 5 items, a step back from 0 gives (0
    // - 1 + 5) % 5 = 4, and a step on from 4 gives 10 % 5 = 0. The catalogue must not be empty.
    shownIndex = (shownIndex + direction + count) % count;
    StopSliding();
    // The old item leaves on one side, the contents are swapped out of view, and the new one
    // enters from the other. A second step during the slide out kills this callback, so the item
    // passed over is not loaded.
    swipeTween = Slide(0, -direction * swipeValue, ease).OnComplete([=, this] {
        previewRect->layout.position.x = direction * swipeValue;
        Select(shownIndex);
        swipeTween = Slide(direction * SlideInDistance, 0, ease);
    });
}

Tween ShopTab::Slide(float fromX, float toX, Ease ease) {
    const auto place = [this](float x) { previewRect->layout.position = {x, 0}; };
    return Tweens::Value(*this, fromX, toX, SlideSeconds, place).SetEase(ease);
}

void ShopTab::StopSliding() {
    swipeTween.Kill();
    previewRect->layout.position = {};
}

}  // namespace GameAssets::Scripts::UI
