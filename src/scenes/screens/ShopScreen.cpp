/*
 * Builds the shop: one card with a tab of skins, a tab of costumes and a bar to switch between
 * them. Both tabs come from the same template, which lays out the carousel window, texts, arrows
 * and action button and stores them in the tab's shop component. The ShopPanel on the sheet
 * receives both shops, their contents and the bar's images and colours, and does the switching.
 * The content is built in full and then hidden, while the panel's own object stays active.
 */
#include "scenes/screens/ShopScreen.h"

#include "framework/feedback/HapticFeedback.h"
#include "progression/shop/CostumeShop.h"
#include "progression/shop/ShopButton.h"
#include "progression/shop/SkinShop.h"
#include "scenes/SharedAssets.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/UiCamera.h"

namespace Cascade {
namespace {

constexpr Vec2 CardSize{940, 1340};
// Measured from the top of the card to the stage's centre, so the stage runs from 120 to 900 units
// down a card 1340 tall. The backdrop, the clipping window and the arrows are all placed by it.
constexpr Layout Stage = At(Anchor::Top, {0, -510}, {860, 780});
constexpr float PreviewHeight = -45;  ///< Above the stage's middle.
constexpr Palette::Tone SelectedTab = Palette::Yellow, UnselectedTab = Palette::Purple;

// Builds five looks on one button, one for each state that ShopButton can show. Each look is a
// group of its own that sets the button's tone when it is shown, so ShopButton has no colours to
// handle: showing a step brings its icon, caption and tone together.
ShopButton& AddActionButton(SceneObject& tab) {
    const auto parts =
        Kit::BlankButton(tab, "shop.action", Palette::Grey, At(Anchor::Bottom, {0, 125}, Kit::ButtonSize));
    const auto step = [&](const std::string& sprite, const std::string& text, Palette::Tone tone) {
        SceneObject& look = Kit::Group(parts.face, text);
        parts.SetToneOn(Kit::OnShown(look), tone);
        // Loading gets a turning spinner in the icon's slot; the other sprites are still icons.
        if (sprite == "loading")
            Kit::Spinner(look, parts.IconSlot());
        else
            Kit::Icon(look, sprite, parts.IconSlot());
        parts.CaptionBesideIcon(look, text);
        return Ref<SceneObject>(look);
    };

    auto& button = parts.button.object.Add<ShopButton>();
    button.button = parts.button;
    button.lockStep = step("lock", "未解锁", Palette::Grey);
    button.loadingStep = step("loading", "加载中", Palette::Grey);
    button.adsStep = step("video", "免费领取", Palette::Orange);
    button.currentStep = step("check", "使用中", Palette::Blue);
    button.selectStep = step("arrow_right", "使用", Palette::Green);
    parts.button.onClick.Add(button, &ShopButton::OnClick);
    return button;
}

// Takes -1 for left and 1 for right. The centre lies at x = 445 (940 / 2 - 25) to that side, so an
// arrow 140 wide reaches 45 units past the card's edge. It sits 60 units below the stage's middle.
Button& AddArrow(SceneObject& tab, std::string name, const std::string& sprite, float side) {
    const Layout layout = At(Anchor::Top, {side * (CardSize.x / 2 - 25), Stage.position.y - 60}, {140, 170});
    return Kit::IconButton(tab, std::move(name), sprite, Palette::Yellow, layout).button;
}

// Tab is deduced from the two member functions. A type used here has to offer the fields filled
// below, such as previewRect, itemNameText and button, under the same names.
template <class Tab>
Tab& AddTab(UiImage& card, std::string name, void (Tab::*previous)(), void (Tab::*next)()) {
    SceneObject& content = Kit::Group(card, std::move(name));
    SceneObject& window = Kit::Group(content, "Window", Stage);
    // Cuts the carousel off at the stage's edges. The arrows are therefore added to the content
    // and not to this window: their centres lie at x = 445, beyond the window's half width of 430,
    // and they would be cut too.
    UiRect::Of(window).clipsChildren = true;

    auto& tab = content.Add<Tab>();
    tab.hapticFeedback = Shared().hapticFeedback;
    tab.previewRect = UiRect::Of(Kit::Group(window, "Carousel"));
    // Uses the same height as the stage drawn in AddCard, so the picture stays lined up with it
    // when PreviewHeight changes.
    Kit::Picture(*tab.previewRect, UiCameraPicture(), Centered({0, PreviewHeight}, {650, 650}));
    tab.itemNameText = Kit::Text(window, "", 88, Row(Anchor::Top, -85, 130, 40));
    tab.bonusInformationText = Kit::Plaque(content, Palette::Night, Row(Anchor::Bottom, 325, 190, 40));
    tab.button = AddActionButton(content);
    AddArrow(content, "shop.previous", "arrow_left", -1).onClick.Add(tab, previous);
    AddArrow(content, "shop.next", "arrow_right", 1).onClick.Add(tab, next);
    return tab;
}

void AddTabs(UiImage& card, ShopPanel& panel) {
    SkinShop& skins = AddTab(card, "Skins", &SkinShop::PreviousSkin, &SkinShop::NextSkin);
    skins.container = Shared().skinContainer;
    skins.orvaneAnalyticsReporter = Shared().orvaneAnalyticsReporter;
    skins.onCurrentSkinChanged = Shared().onCurrentSkinChanged;
    panel.skinShop = skins;
    panel.skinContent = skins.object;

    CostumeShop& costumes =
        AddTab(card, "Costumes", &CostumeShop::PreviousCostume, &CostumeShop::NextCostume);
    costumes.container = Shared().costumeContainer;
    costumes.onCurrentCostumeChanged = Shared().onCurrentCostumeChanged;
    panel.costumeShop = costumes;
    panel.costumeContent = costumes.object;
}

void AddTabBar(UiImage& card, ShopPanel& panel) {
    constexpr Vec2 TabSize{400, 130};
    // Hangs below the card: its centre is 110 units under the card's bottom edge. The tabs are 400
    // wide with centres at -220 and 220, which leaves a gap of 40 between them.
    SceneObject& bar = Kit::Group(card, "TabBar", Row(Anchor::Bottom, -110, TabSize.y));
    const auto skins = Kit::TextButton(bar, "shop.skins", "皮肤", SelectedTab, Centered({-220, 0}, TabSize));
    const auto costumes =
        Kit::TextButton(bar, "shop.costumes", "装扮", UnselectedTab, Centered({220, 0}, TabSize));
    skins.button.onClick.Add(panel, &ShopPanel::ShowSkin);
    costumes.button.onClick.Add(panel, &ShopPanel::ShowCostume);

    panel.categoryContent = bar;
    panel.skinButtonImage = skins.face;
    panel.skinButtonShadow = skins.edge;
    panel.costumeButtonImage = costumes.face;
    panel.costumeButtonShadow = costumes.edge;
    // The buttons are made with skins selected, and the panel gets the same two tones to swap
    // later. Taking both from the constants keeps the first look and later ones alike.
    panel.selectedButtonColor = SelectedTab.face;
    panel.selectedShadowColor = SelectedTab.edge;
    panel.unselectedButtonColor = UnselectedTab.face;
    panel.unselectedShadowColor = UnselectedTab.edge;
}

UiImage& AddCard(SceneObject& content) {
    // Opaque, as the HUD's shop button beneath shows the same picture as the carousel.
    Kit::Backdrop(content, Palette::Browsing);
    UiImage& card = Kit::Card(Kit::UsableArea(content), Centered({0, -25}, CardSize));
    Kit::PopIn(card);
    Kit::Stage(card, Palette::Blue, Stage, PreviewHeight);
    Kit::Title(card, "商店", Palette::Yellow);
    return card;
}

}  // namespace

ScreenParts<ShopPanel> AddShopScreen() {
    SceneObject& sheet = Kit::Sheet("Shop", Kit::Tier::Shop);
    auto& panel = sheet.Add<ShopPanel>();
    panel.configs = Shared().gameConfigs;
    panel.onShopPanelDisabled = Shared().onShopDisabled;

    SceneObject& content = Kit::Group(sheet, "Content");
    // The card comes first because its stage has to lie behind the carousels that the tabs add.
    UiImage& card = AddCard(content);
    AddTabs(card, panel);
    AddTabBar(card, panel);
    Kit::CloseButton(card, "shop.close").onClick.Add(panel, &ShopPanel::Hide);
    content.SetActive(false);
    return {panel, content};
}

}  // namespace Cascade
