/*
 * Builds the upgrade buttons in two arrangements, a row of two and a row of three, along with the
 * prompt that presses the player to upgrade and the effects object. Both rows are made and handed
 * to the UpgradePanel as separate contents; neither is switched off here. Each button has a
 * pointing hand that belongs to the ForceUpgradeViewer, so the prompt is made before the rows.
 * Panel and prompt hold each other, and both listen to the same game start signal.
 */
#include "scenes/screens/UpgradeScreen.h"

#include "progression/prompts/ForceUpgradeViewer.h"
#include "progression/upgrades/UpgradeButton.h"
#include "progression/upgrades/UpgradeVFX.h"
#include "scenes/SharedAssets.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"

namespace Cascade {
namespace {

constexpr float ButtonHeight = 320;
// The centre of the buttons: 24 + 160 = 184, which leaves 24 units free beneath them.
constexpr float RowY = 24 + ButtonHeight / 2;  ///< Above the banner.

struct ButtonLook {
    const char* name;
    const char* title;
    const char* icon;
    Palette::Tone tone;
};

// Shared by both rows, so the count and income buttons carry the same names, captions and tones in
// either arrangement. A lookup by name alone cannot tell the two rows apart.
constexpr ButtonLook CountLook{"upgrade.count", "分裂球数", "ball_count", Palette::Blue};
constexpr ButtonLook IncomeLook{"upgrade.income", "单球收益", "coins", Palette::Green};
constexpr ButtonLook DirectionLook{"upgrade.direction", "瞄准距离", "direction", Palette::Purple};

void AddPriceTag(UiImage& face, UpgradeButton& button) {
    // The coin, the video sign and the spinner share this one spot, so at most one of them should
    // be active. The coin is left on as the starting state.
    constexpr Layout Sign = At(Anchor::Left, {46, 0}, {64, 64});

    UiImage& tag = Kit::Plate(face, Palette::Ink.WithAlpha(0.72f), Row(Anchor::Bottom, 54, 80, 16), 30);
    button.moneyIcon = Kit::Icon(tag, "coin", Sign).object;
    button.adsIcon = Kit::Icon(tag, "video", Sign).object;
    button.loadingIcon = Kit::Spinner(tag, Sign).object;
    button.currencyText = Kit::Text(tag, "", 50, Inset({84, 24}));
    button.adsIcon->SetActive(false);
    button.loadingIcon->SetActive(false);
}

/// The button is grey for as long as its lock shows.
void AddLock(const Kit::ButtonParts& parts, Palette::Tone tone, UpgradeButton& button) {
    constexpr Layout Badge = At(Anchor::TopRight, {-18, 10}, {76, 76});

    button.unLockIcon = Kit::Icon(parts.face, "arrow_up", Badge).object;
    button.lockIcon = Kit::Icon(parts.face, "lock", Badge).object;
    // Hidden before the tone handlers are added. The button already has its tone from BlankButton,
    // so it needs no change at the start; from then on, showing or hiding the lock recolours it.
    button.lockIcon->SetActive(false);
    parts.SetToneOn(Kit::OnShown(*button.lockIcon), Palette::Grey);
    parts.SetToneOn(Kit::OnHidden(*button.lockIcon), tone);
}

// Puts the UpgradeButton on the same object as the button, which AddHand relies on to read the
// position from it. The level and price texts start empty for the component to fill.
UpgradeButton& AddButton(SceneObject& row, const ButtonLook& look, float x, float width) {
    const auto parts =
        Kit::BlankButton(row, look.name, look.tone, At(Anchor::Bottom, {x, RowY}, {width, ButtonHeight}));
    auto& button = parts.button.object.Add<UpgradeButton>();
    button.button = parts.button;
    parts.button.onClick.Add(button, &UpgradeButton::OnClick);

    Kit::Text(parts.face, look.title, 48, Row(Anchor::Top, -44, 68, 44));
    SceneObject& middle = Kit::Group(parts.face, "Level", Centered({0, 4}, {290, 110}));
    Kit::Icon(middle, look.icon, At(Anchor::Left, {60, 0}, {112, 112}));
    button.levelText = Kit::Text(middle, "", 60, Inset({.left = 120}));
    AddPriceTag(parts.face, button);
    AddLock(parts, look.tone, button);
    return button;
}

/// Taps at the button from above. Off at first.
SceneObject& AddHand(SceneObject& row, const UpgradeButton& button) {
    constexpr float Travel = 26, TapsPerSecond = 1.4f;

    // Takes x from the button's own layout, so the hand follows a change of pitch. This holds
    // because both are anchored to the bottom of the same row. The hand's centre ends up at 184 +
    // 160 + 130 = 474.
    const float x = UiRect::Of(button.object).layout.position.x;
    SceneObject& pointer =
        Kit::Group(row, "Hand", At(Anchor::Bottom, {x, RowY + ButtonHeight / 2 + 130}, {320, 220}));
    pointer.SetActive(false);
    Kit::Text(pointer, "点击升级", 68, Row(Anchor::Top, 84, 100)).color = Palette::Gold;

    UiImage& hand = Kit::Icon(pointer, "hand", Centered({-20, 0}, {220, 220}));
    // Turned by half a circle, as the hand hangs above the button and has to point down at it.
    hand.transform.SetLocalRotation(Quat::AngleAxis(180, Vec3::Forward));
    // Swings y between 26 and -26, starting at the top. At 1.4 taps a second a cycle takes about
    // 0.71 seconds, and the hand is lowest after about 0.36. Only y is written, so the offset of
    // -20 in x stays. The captured rect belongs to the same object as the motion.
    hand.object.Add<Kit::Motion>([&rect = hand.rect](Transform&, float seconds) {
        rect.layout.position.y = Travel * std::cos(2 * Pi * TapsPerSecond * seconds);
    });
    return pointer;
}

void AddTwoButtons(SceneObject& area, UpgradePanel& panel, ForceUpgradeViewer& prompt) {
    // Centres lie at -225 and 225, so buttons 400 wide leave a gap of 50 and the row spans 850.
    constexpr float Width = 400, Pitch = 450;

    SceneObject& row = Kit::Group(area, "TwoButtons");
    panel.oldUpgradeContent = row;
    panel.oldCountUpgrade = AddButton(row, CountLook, -Pitch / 2, Width);
    panel.oldIncomeUpgrade = AddButton(row, IncomeLook, Pitch / 2, Width);
    prompt.oldCountHandIcon = AddHand(row, *panel.oldCountUpgrade);
    prompt.oldIncomeHandIcon = AddHand(row, *panel.oldIncomeUpgrade);
}

void AddThreeButtons(SceneObject& area, UpgradePanel& panel, ForceUpgradeViewer& prompt) {
    // Narrower, to fit a third button: centres at -344, 0 and 344 leave gaps of 28, and the row
    // spans 1004.
    constexpr float Width = 316, Pitch = 344;

    SceneObject& row = Kit::Group(area, "ThreeButtons");
    panel.newUpgradeContent = row;
    panel.countUpgrade = AddButton(row, CountLook, -Pitch, Width);
    panel.incomeUpgrade = AddButton(row, IncomeLook, 0, Width);
    panel.directionUpgrade = AddButton(row, DirectionLook, Pitch, Width);
    prompt.countHandIcon = AddHand(row, *panel.countUpgrade);
    prompt.incomeHandIcon = AddHand(row, *panel.incomeUpgrade);
    prompt.directionHandIcon = AddHand(row, *panel.directionUpgrade);
}

// Lives on a sheet of its own, so its backdrop can have a different tier from the buttons. The
// hands are still unset on return; AddTwoButtons and AddThreeButtons fill them in.
ForceUpgradeViewer& AddForcedPrompt(UpgradePanel& panel, TutorialPanel& tutorial) {
    const SharedAssets& shared = Shared();
    auto& prompt = Kit::Sheet("ForcedUpgrade", Kit::Tier::PromptBackdrop).Add<ForceUpgradeViewer>();
    prompt.upgradeConfigs = shared.upgradeConfigs;
    prompt.levelSystem = shared.levelSystem;
    prompt.onGameStart = shared.onGameStarted;
    prompt.upgradePanel = panel;
    prompt.tutorialPanel = tutorial;
    prompt.background = Kit::Backdrop(prompt).object;
    prompt.background->SetActive(false);
    return prompt;
}

void AddEffects() {
    const SharedAssets& shared = Shared();
    auto& effects = SceneObject::Create("UpgradeVFX").Add<UpgradeVFX>();
    effects.configs = shared.gameConfigs;
    effects.upgradeConfigs = shared.upgradeConfigs;
    effects.ballContainer = shared.ballContainer;
}

}  // namespace

ScreenParts<UpgradePanel> AddUpgradeScreen(TutorialPanel& tutorial) {
    const SharedAssets& shared = Shared();
    auto& panel = Kit::Sheet("Upgrades", Kit::Tier::Upgrades).Add<UpgradePanel>();
    panel.configs = shared.upgradeConfigs;
    panel.currency = shared.currency;
    panel.hapticFeedback = shared.hapticFeedback;
    panel.orvaneAnalyticsReporter = shared.orvaneAnalyticsReporter;
    panel.onGameStart = shared.onGameStarted;
    panel.onVantorInitialized = shared.onVantorInitialized;
    panel.onUpgradeValuesLoaded = shared.onUpgradeValuesLoaded;

    ForceUpgradeViewer& prompt = AddForcedPrompt(panel, tutorial);
    panel.forceUpgradeViewer = prompt;

    SceneObject& area = Kit::UsableArea(panel);
    AddTwoButtons(area, panel, prompt);
    AddThreeButtons(area, panel, prompt);
    AddEffects();
    // The content is the area with both rows. Hiding it leaves the panel active, and does not
    // touch the prompt's backdrop, which is on another sheet.
    return {panel, area};
}

}  // namespace Cascade
