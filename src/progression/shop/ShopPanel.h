#pragma once

#include "framework/events/GameEvents.h"
#include "progression/Links.h"

namespace GameAssets::Scripts::UI {

class CostumeShop;
class SkinShop;

/// The shop's window and its two tabs.
class ShopPanel : public Component {
public:
    Ref<GameConfigs> configs;
    Ref<SkinShop> skinShop;
    Ref<CostumeShop> costumeShop;
    Ref<SceneObject> skinContent, costumeContent;
    Ref<SceneObject> categoryContent;  ///< The tab bar, shown only when there are costumes to be had.
    Ref<UiImage> skinButtonImage, costumeButtonImage;
    Ref<Shadow> skinButtonShadow, costumeButtonShadow;
    Color selectedButtonColor, selectedShadowColor;
    Color unselectedButtonColor, unselectedShadowColor;
    Ref<VoidGameEvent> onShopPanelDisabled;

    /// Once in a scene, before the first `Show`.
    void Init();
    /// Opens on the tab that was last in front.
    void Show() { ShowTab(skinCategorySelected); }
    void ShowSkin() { ShowTab(true); }
    void ShowCostume() { ShowTab(false); }
    void ChangeCategoryButtonColors(bool isBalls);
    /// After a change of skin or costume it restarts the level instead, so that the balls are made anew.
    void Hide();

private:
    void ShowTab(bool isBalls);
    void PaintTabButton(UiImage& image, Shadow& shadow, bool isSelected) const;

    bool skinCategorySelected = false;
};

}  // namespace GameAssets::Scripts::UI
