/*
 * Builds the layer that surrounds a run and wires it to shared game events and assets.
 * AddHudScreen puts a UIHandler on the sheet and passes it to the helpers, which fill in its text
 * and button fields and send clicks back to its methods. The combo counter and level progress are
 * components of their own and get their events from the shared assets. Wallet and floating texts
 * have separate tiers, so that they can be layered apart from the HUD. The caller gets references
 * to the shop button and the two reward displays.
 */
#include "scenes/screens/HudScreen.h"

#include "engine/ui/Canvas.h"
#include "progression/hud/ComboCounter.h"
#include "progression/hud/LevelProgress.h"
#include "progression/hud/UICurrencyMovement.h"
#include "progression/hud/UIHandler.h"
#include "progression/hud/UIHudSpawner.h"
#include "scenes/SharedAssets.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/main/UiCamera.h"

namespace Cascade {
namespace {

// Offsets from a top anchor are negative going down, so this is the middle line of the HUD strip,
// half its height below the edge.
constexpr float TopRow = -Kit::HudHeight / 2;
constexpr float SettingsColumn = 86;
constexpr float ButtonPitch = 138;

struct Readout {
    UiImage& icon;
    Label& text;
};

Readout AddReadout(Kit::Parent parent, const std::string& sprite, float y, float width) {
    constexpr float RightMargin = 24;
    // Positions name the centre of a rectangle, so half the width is added to the margin. At width
    // 244 the centre lies 24 + 122 = 146 from the right edge, and the plate ends 24 from it at
    // whatever width.
    UiImage& plate =
        Kit::Plate(parent, Palette::Glass, At(Anchor::TopRight, {-RightMargin - width / 2, y}, {width, 76}));
    return {Kit::Icon(plate, sprite, At(Anchor::Left, {18, 0}, {100, 100})),
            Kit::Text(plate, "", 48, Inset({.left = 70, .right = 20}))};
}

/// A button whose picture and colour follow a setting.
Button& AddToggle(Kit::Parent drawer, std::string name, const std::string& sprite, Layout layout,
                  CallbackList<>& onEnable, CallbackList<>& onDisable) {
    const auto toggle = Kit::IconButton(drawer, std::move(name), sprite + "_on", Palette::Green, layout);
    // Makes a callback for one state. It holds copies of the button parts and a sprite looked up
    // at wiring time, since the locals are gone when the setting changes.
    const auto show = [toggle](Palette::Tone tone, const std::string& picture) {
        return [toggle, tone, picture = Sprite(picture)] {
            toggle.SetTone(tone);
            toggle.icon.sprite = picture;
        };
    };
    onEnable.Add(toggle.button, show(Palette::Green, sprite + "_on"));
    onDisable.Add(toggle.button, show(Palette::Grey, sprite + "_off"));
    return toggle.button;
}

void AddSettings(Kit::Parent area, UIHandler& hud) {
    constexpr float Padding = 12;
    // Room for four buttons one pitch apart, the settings button at the top and three below, with
    // padding around them.
    const Vec2 size = Kit::IconButtonSize + Vec2{2 * Padding, 2 * Padding + 3 * ButtonPitch};
    const float top = TopRow + Kit::IconButtonSize.y / 2 + Padding;
    Layout hanging = At(Anchor::TopLeft, {SettingsColumn, top}, size);
    // With the pivot on the top edge, the position fixes that edge and the drawer hangs down from
    // it.
    hanging.pivot = Anchor::Top;
    UiImage& drawer = Kit::Plate(area, Palette::Glass, hanging, 44);
    drawer.takesTouches = true;
    drawer.object.SetActive(false);
    Kit::PopIn(drawer);
    Kit::ShowOn(hud.onEnableSettings, drawer.object);
    Kit::HideOn(hud.onDisableSettings, drawer.object);

    // Turns a row into an offset from the drawer's top edge. Row 0 falls on TopRow, where the
    // settings button is, so the drawer's own buttons start at row 1.
    const auto slot = [top](float row) {
        return At(Anchor::Top, {0, TopRow - top - row * ButtonPitch}, Kit::IconButtonSize);
    };
    hud.soundButton = AddToggle(drawer, "hud.sound", "sound", slot(1), hud.onEnableSound, hud.onDisableSound);
    hud.hapticButton =
        AddToggle(drawer, "hud.haptic", "vibration", slot(2), hud.onEnableHaptic, hud.onDisableHaptic);
    Kit::IconButton(drawer, "hud.privacy", "privacy", Palette::Purple, slot(3))
        .button.onClick.Add(hud, &UIHandler::OnPrivacyButtonClicked);

    const auto corner = [](float column) {
        return At(Anchor::TopLeft, {SettingsColumn + column * ButtonPitch, TopRow}, Kit::IconButtonSize);
    };
    hud.settingButton = Kit::IconButton(area, "hud.settings", "settings", Palette::Blue, corner(0)).button;
    Kit::IconButton(area, "hud.restart", "restart", Palette::Blue, corner(1))
        .button.onClick.Add(hud, &UIHandler::OnClickRestartLevel);
}

void AddProgress(Kit::Parent area, UIHandler& hud) {
    hud.levelText = Kit::Text(area, "", 60, At(Anchor::Top, {0, TopRow + 26}, {380, 70}));
    UiImage& bar = Kit::ProgressBar(area, Palette::Yellow, At(Anchor::Top, {-16, TopRow - 42}, {370, 42}));
    UiImage& badge = Kit::Plate(bar, Palette::Paper, At(Anchor::Right, {6, 0}, {64, 64}));
    badge.object.Add<Outline>(Palette::Ink, 6);
    Kit::Icon(badge, "finish_flag", Inset(7));

    auto& progress = bar.object.Add<LevelProgress>();
    progress.configs = Shared().gameConfigs;
    progress.progressBar = bar;
    progress.onGameStart = Shared().onGameStarted;
    progress.onTriggerFinish = Shared().onTriggerFinish;
}

Button& AddShopButton(Kit::Parent area, UIHandler& hud) {
    const auto shop =
        Kit::BlankButton(area, "hud.shop", Palette::Purple, At(Anchor::TopRight, {-114, -400}, {180, 200}));
    Kit::Picture(shop.face, UiCameraPicture(), At(Anchor::Top, {0, -62}, {190, 190}));
    Kit::Text(shop.face, "商店", 46, Row(Anchor::Bottom, 38, 50));
    shop.button.onClick.Add(hud, &UIHandler::OnShopButtonClicked);
    return shop.button;
}

/// The count takes the shop button's place, where it does not hide the road ahead.
void AddCombo(Kit::Parent area) {
    SceneObject& root = Kit::Group(area, "Combo");
    SceneObject& content = Kit::Group(root, "Content", At(Anchor::TopRight, {-160, -380}, {210, 200}));
    content.transform.SetLocalRotation(Quat::Euler({0, 0, -6}));
    Kit::Text(content, "连击", 50, Row(Anchor::Bottom, 25, 50));
    content.SetActive(false);
    // The praise comes just as the next throw is aimed, so it stays behind the ball.
    Label& message = Kit::Text(root, "", 124, At(Anchor::Center, {0, -330}, {640, 140}));
    message.object.SetActive(false);

    // The counter sits on the root because content and message start inactive; on either of them
    // it would be switched off too.
    auto& combo = root.Add<ComboCounter>();
    combo.configs = Shared().gameConfigs;
    combo.content = content;
    combo.canvasGroup = content.Add<CanvasGroup>();
    combo.countText = Kit::Text(content, "", 140, Row(Anchor::Top, -70, 140));
    combo.messageText = message;
    combo.messageRoot = message.object;
    combo.onBallSpawned = Shared().onBallSpawned;
}

/// On a sheet of its own, above the screens that spend and pay.
CoinFly& AddWallet(UIHandler& hud) {
    // A child canvas with its own tier keeps the wallet in the HUD's object tree while it is
    // ordered separately from the HUD.
    SceneObject& sheet =
        hud.object.AddChild("Wallet").Add<Canvas>(static_cast<int>(Kit::Tier::Wallet)).object;
    const Readout balance = AddReadout(Kit::UsableArea(sheet), "coin", TopRow, 244);
    hud.currencyText = balance.text;

    auto& coins = Kit::Group(sheet, "Coins").Add<UICurrencyMovement>();
    coins.target = balance.icon.rect;
    coins.animatedCoinPrefab = {"Coin", [](SceneObject& coin) {
                                    coin.Add<UiRect>(Centered({}, {62, 62}));
                                    coin.Add<UiImage>().sprite = Sprite("coin");
                                    Kit::PopIn(coin);
                                }};
    return coins;
}

/// It fades well before its rise is over, which lets the burst that it came from show.
void BuildFloatingText(SceneObject& text) {
    constexpr float GrownAt = 0.1f, FadeStart = 0.35f, FadeEnd = 0.65f;
    text.Add<UiRect>(Centered({}, {280, 70}));
    text.Add<Label>().format.size = 46;
    text.Add<Outline>(Palette::Ink, 3.5f);
    // The scale grows from 0.6 to 1 in the first 0.1 s. The alpha holds at 1 until 0.35 s, is 0.5
    // at 0.5 s and reaches 0 at 0.65 s. The group can be captured by reference because it lives on
    // the same object as the motion.
    text.Add<Kit::Motion>([&group = text.Add<CanvasGroup>()](Transform& target, float seconds) {
        target.SetLocalScale(Vec3::All(Lerp(0.6f, 1, SmoothStep(0, GrownAt, seconds))));
        group.alpha = 1 - SmoothStep(FadeStart, FadeEnd, seconds);
    });
}

FloatingTexts& AddFloatingTexts() {
    auto& spawner = Kit::Sheet("FloatingTexts", Kit::Tier::FloatingTexts).Add<UIHudSpawner>();
    spawner.textPrefab = {"FloatingText", BuildFloatingText};
    return spawner;
}

}  // namespace

HudScreen AddHudScreen() {
    const SharedAssets& shared = Shared();
    SceneObject& sheet = Kit::Sheet("Hud", Kit::Tier::Hud);
    SceneObject& area = Kit::Group(sheet, "SafeArea");

    auto& hud = sheet.Add<UIHandler>();
    hud.levelLoader = shared.levelLoader;
    hud.currency = shared.currency;
    hud.haptic = shared.hapticFeedback;
    hud.orvaneAnalyticsReporter = shared.orvaneAnalyticsReporter;
    hud.rectTransform = UiRect::Of(area);
    hud.onNextLevelLoaded = shared.onNextLevelLoaded;
    hud.onBallSpawned = shared.onBallSpawned;
    hud.collectedBallText = AddReadout(area, "ball_count", TopRow - 112, 196).text;

    AddProgress(area, hud);
    AddCombo(area);
    AddSettings(area, hud);
    // A braced list is evaluated from left to right, so the shop button, floating texts and wallet
    // are built in that order. AddWallet sets hud.currencyText, so the handler is not fully linked
    // before it returns.
    return {sheet, AddShopButton(area, hud), AddFloatingTexts(), AddWallet(hud)};
}

}  // namespace Cascade
