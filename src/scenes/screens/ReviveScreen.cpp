/*
 * Builds the screen that offers to carry on after a failure in return for a video. The RevivePanel
 * component sits on the sheet, receives the shared configs, loader and signal, and gets its
 * accept, close and restart buttons wired to its own methods. The countdown is only drawn here:
 * the panel is given the ring and has to change its fill itself.
 */
#include "scenes/screens/ReviveScreen.h"

#include "scenes/SharedAssets.h"
#include "scenes/screens/EndingLayout.h"

namespace Cascade {
namespace {

/// A ring around the model that runs out like a clock. Returns the part to fill.
UiImage& AddCountdown(SceneObject& area) {
    constexpr Vec2 Middle{0, 100};
    UiImage& dial = Kit::Plate(area, Palette::Ink, Centered(Middle, {680, 680}));
    dial.object.Add<Outline>(Color::White, 10.0f);
    UiImage& ring = Kit::Plate(dial, Color::White, Inset(12));
    // The ring is a whole plate 656 units across (680 less 12 on each side). The ink plate added
    // after it covers all but the outer part, which leaves a band 46 units wide (58 - 12) to run
    // out. The order of these plates matters, as later ones cover earlier ones.
    ring.gradient = {Palette::Gold, Palette::Orange.face};
    ring.fillMode = FillMode::Radial;
    Kit::Plate(dial, Palette::Ink, Inset(58));
    Kit::Plate(dial, Color::White, Inset(70)).gradient = {Palette::Purple.face, Palette::Night};
    AddShowcase(area, Middle, 440, Spotlight::Dim);
    return ring;
}

}  // namespace

ScreenParts<RevivePanel> AddReviveScreen() {
    SceneObject& sheet = Kit::Sheet("RevivePanel", Kit::Tier::Endings);
    auto& panel = sheet.Add<RevivePanel>();
    panel.configs = Shared().gameConfigs;
    panel.levelLoader = Shared().levelLoader;
    panel.orvaneAnalyticsReporter = Shared().orvaneAnalyticsReporter;
    panel.onGameNotRevived = Shared().onGameNotRevived;

    const auto [content, area] = AddEndingLayout(sheet, "Content", Palette::Setback);
    Kit::Title(area, "还有机会！", Palette::Purple, EndingLayout::Title);
    panel.progressBar = AddCountdown(area);
    Kit::Text(area, "看一段视频，接着往前滚", 54, Centered({0, -345}, {960, 90}));

    AddAcceptButton(area, "revive.accept", "复活", panel)
        .button.onClick.Add(panel, &RevivePanel::ReviveButtonClicked);
    AddDeclineButton(area, "revive.close", "不用了", panel)
        .onClick.Add(panel, &RevivePanel::CloseButtonClicked);

    Button& restart =
        Kit::TextButton(area, "revive.restart", "重新开始", Palette::Blue, EndingLayout::DeclineButton)
            .button;
    restart.onClick.Add(panel, &RevivePanel::RestartButtonClicked);
    // The panel gets the button's object and not the button, so it can deal with the restart
    // choice as a whole, face and caption included.
    panel.restartButton = restart.object;
    return {panel, content};
}

}  // namespace Cascade
