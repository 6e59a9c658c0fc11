/*
 * Assembles the sheet for a lost run: a FailPanel component, the shared ending layout, and a
 * restart button whose click goes to that panel. The caller gets the panel together with the
 * content object, which this code neither shows nor hides.
 */
#include "scenes/screens/FailScreen.h"

#include "scenes/SharedAssets.h"
#include "scenes/screens/EndingLayout.h"

namespace Cascade {

ScreenParts<FailPanel> AddFailScreen() {
    SceneObject& sheet = Kit::Sheet("FailPanel", Kit::Tier::Endings);
    auto& panel = sheet.Add<FailPanel>();
    panel.levelLoader = Shared().levelLoader;

    const auto [content, area] = AddEndingLayout(sheet, "Content", Palette::Setback);
    AddShowcase(area, {0, 150}, 620, Spotlight::Dim);
    Kit::Title(area, "差一点点！", Palette::Red, EndingLayout::Title);

    UiImage& tip = Kit::Plate(area, Palette::Glass, Centered({0, -295}, {860, 160}), 44);
    // The icon is centred 95 from the left and 116 wide, so it ends at 153, and the text's left
    // inset of 170 clears it.
    Kit::Icon(tip, "ball_count", At(Anchor::Left, {95, 0}, {116, 116}));
    Kit::Text(tip, "撞上路上的球，才能继续前进", 48, Inset({170, 30, 10, 10}));

    const auto restart = Kit::BlankButton(area, "fail.restart", Palette::Green, EndingLayout::MainButton);
    Kit::Icon(restart.face, "restart", restart.IconSlot());
    restart.CaptionBesideIcon(restart.face, "再来一次");
    Kit::Pulse(restart.button);
    restart.button.onClick.Add(panel, &FailPanel::RestartButtonClicked);
    return {panel, content};
}

}  // namespace Cascade
