/*
 * Builds the screen that offers a newly unlocked skin, around a SkinRewardPanel on the sheet. The
 * panel receives the skin container, the analytics reporter and the signal for when no new skin is
 * available, and its claim and close methods are wired to the buttons. The panel is returned with
 * its content, so that the caller can show one while the other keeps running.
 */
#include "scenes/screens/SkinRewardScreen.h"

#include "scenes/SharedAssets.h"
#include "scenes/kit/Festive.h"
#include "scenes/screens/EndingLayout.h"

namespace Cascade {

ScreenParts<SkinRewardPanel> AddSkinRewardScreen() {
    SceneObject& sheet = Kit::Sheet("SkinRewardPanel", Kit::Tier::Endings);
    auto& panel = sheet.Add<SkinRewardPanel>();
    panel.container = Shared().skinContainer;
    panel.orvaneAnalyticsReporter = Shared().orvaneAnalyticsReporter;
    panel.onNewSkinNotAvailable = Shared().onNewSkinNotAvailable;

    const auto [content, area] = AddEndingLayout(sheet, "Content", Palette::Prize);
    AddShowcase(area, {0, 220}, 580, Spotlight::Festive);
    Kit::ConfettiRain(area);
    Kit::Title(area, "新皮肤！", Palette::Yellow, EndingLayout::Title);
    // The name and the bonus text start without content, as they depend on the skin; the panel
    // holds both to fill them in.
    panel.skinNameText = Kit::Text(area, "", 100, Centered({0, -135}, {900, 140}));
    panel.bonusInformationText = Kit::Plaque(area, Palette::Glass, Centered({0, -320}, {720, 190}));

    AddAcceptButton(area, "skinReward.claim", "免费领取", panel)
        .button.onClick.Add(panel, &SkinRewardPanel::ClaimButtonClicked);
    AddDeclineButton(area, "skinReward.close", "以后再说", panel)
        .onClick.Add(panel, &SkinRewardPanel::CloseButtonClicked);
    return {panel, content};
}

}  // namespace Cascade
