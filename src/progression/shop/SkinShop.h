#pragma once

#include "framework/catalogues/SkinContainer.h"
#include "progression/Links.h"
#include "progression/shop/ShopTab.h"
#include "progression/shop/UIShopPreview.h"

namespace GameAssets::Scripts::UI {

/// The shop's tab of ball skins. It reports its videos.
class SkinShop : public ShopTab {
public:
    Ref<SkinContainer> container;
    Ref<OrvaneAnalyticsReporter> orvaneAnalyticsReporter;
    Ref<VoidGameEvent> onCurrentSkinChanged;

    /// On a fresh install this is what grants the starting skin.
    void Setup() override;
    void SelectSkin(int index) { Select(index); }
    void NextSkin() { Next(); }
    void PreviousSkin() { Previous(); }
    const SkinValue& GetSkin() const { return container->At(ShownIndex()); }

private:
    Catalogue& Items() const override { return *container; }
    VoidGameEvent& ChangeSignal() const override { return *onCurrentSkinChanged; }
    const std::string& ShownName() const override { return GetSkin().SkinName(); }
    void ShowPreview() const override { UIShopPreview::Instance->ShowSkinPreview(&GetSkin()); }
    void ReportVideo(VTRewardedAdResult result, int index) const override;
};

}  // namespace GameAssets::Scripts::UI
