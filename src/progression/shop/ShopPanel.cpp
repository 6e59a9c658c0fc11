/*
 * Keeps one of two carousel tabs in front, and decides on closing whether the level has to
 * restart. Both tabs draw through the same preview and UI camera, so the outgoing one is hidden
 * before the incoming one is shown. `Init` must run first, as it sets up both tabs and picks the
 * ball tab for the first opening.
 */
#include "progression/shop/ShopPanel.h"

#include "engine/ui/Effects.h"
#include "engine/ui/UiImage.h"
#include "framework/game/GameConfigs.h"
#include "progression/shop/CostumeShop.h"
#include "progression/shop/SkinShop.h"
#include "progression/shop/UICameraRenderer.h"
#include "run/GameStatusHandler.h"

namespace GameAssets::Scripts::UI {

void ShopPanel::Init() {
    skinShop->Setup();
    costumeShop->Setup();
    skinCategorySelected = true;
    categoryContent->SetActive(configs->CostumeShopEnabled());
}

void ShopPanel::ShowTab(bool isBalls) {
    ShopTab &skins = *skinShop, &costumes = *costumeShop;
    skinCategorySelected = isBalls;
    (isBalls ? costumes : skins).Hide();
    skinContent->SetActive(isBalls);
    costumeContent->SetActive(!isBalls);
    (isBalls ? skins : costumes).Show();
    ChangeCategoryButtonColors(isBalls);
}

void ShopPanel::ChangeCategoryButtonColors(bool isBalls) {
    PaintTabButton(*skinButtonImage, *skinButtonShadow, isBalls);
    PaintTabButton(*costumeButtonImage, *costumeButtonShadow, !isBalls);
}

void ShopPanel::PaintTabButton(UiImage& image, Shadow& shadow, bool isSelected) const {
    image.color = isSelected ? selectedButtonColor : unselectedButtonColor;
    shadow.color = isSelected ? selectedShadowColor : unselectedShadowColor;
}

void ShopPanel::Hide() {
    // Asked before either tab is hidden, because a tab's `Hide` takes the new choice as its
    // baseline and `IsChanged` would then answer no.
    if (skinShop->IsChanged() || costumeShop->IsChanged()) {
        GameStatusHandler::Instance->ForceRestart();
        return;
    }
    skinShop->Hide();
    costumeShop->Hide();
    // This turns the camera off and `ShowShopIcon` turns it on again, so the two cannot change
    // places.
    UIShopPreview::Instance->HidePreview(true);
    UICameraRenderer::Instance->ShowShopIcon();
    onShopPanelDisabled->Raise();
}

}  // namespace GameAssets::Scripts::UI
