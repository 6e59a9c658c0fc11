/*
 * Plugs a costume catalogue into the carousel of `ShopTab`, which does the stepping, claiming and
 * selecting and calls the private overrides for the items, the name, the preview and the signal.
 * What counts as shown follows the base's index, so during a slide it can be ahead of the screen.
 */
#pragma once

#include "framework/catalogues/CostumeContainer.h"
#include "progression/shop/ShopTab.h"
#include "progression/shop/UIShopPreview.h"

namespace GameAssets::Scripts::UI {

/// The shop's tab of costumes.
class CostumeShop : public ShopTab {
public:
    Ref<CostumeContainer> container;
    Ref<VoidGameEvent> onCurrentCostumeChanged;

    void SelectCostume(int index) { Select(index); }
    void NextCostume() { Next(); }
    void PreviousCostume() { Previous(); }
    const CostumeValue& GetCostume() const { return container->At(ShownIndex()); }

private:
    Catalogue& Items() const override { return *container; }
    VoidGameEvent& ChangeSignal() const override { return *onCurrentCostumeChanged; }
    const std::string& ShownName() const override { return GetCostume().CostumeName(); }
    void ShowPreview() const override { UIShopPreview::Instance->ShowCostumePreview(&GetCostume()); }
};

}  // namespace GameAssets::Scripts::UI
