#include "scenes/screens/SkinRewardScreen.h"

#include "scenes/SharedAssets.h"
#include "scenes/kit/Festive.h"
#include "scenes/screens/EndingLayout.h"

namespace Cascade {

SkinRewardScreen AddSkinRewardScreen() {
    SceneObject& sheet = Kit::Sheet("SkinRewardPanel", Kit::Tier::Endings);
    auto& panel = sheet.Add<SkinRewardPanel>();
    panel.container = Shared().skinContainer;
    panel.orvaneAnalyticsReporter = Shared().orvaneAnalyticsReporter;
    panel.onNewSkinNotAvailable = Shared().onNewSkinNotAvailable;

    const auto [content, area] = AddEndingLayout(sheet, "Content", Mood::Prize);
    AddShowcase(area, {0, 220}, 580, Spotlight::Festive);
    Kit::ConfettiRain(area);
    Kit::Title(area, "新皮肤！", Palette::Yellow, EndingLayout::Title);
    panel.skinNameText = Kit::Text(area, "", 100, Centered({0, -135}, {900, 140}));

    UiImage& bonus = Kit::Plate(area, Palette::Glass, Centered({0, -320}, {720, 190}), 48);
    panel.bonusInformationText = Kit::Text(bonus, "", 58, Inset({30, 30, 12, 12}));
    panel.bonusInformationText->color = Palette::Gold;

    const Kit::VideoButtonParts claim =
        Kit::VideoButton(area, "skinReward.claim", "免费领取", EndingLayout::MainButton);
    Kit::Pulse(claim.button);
    claim.button.onClick.Add(panel, &SkinRewardPanel::ClaimButtonClicked);
    panel.adIcon = claim.adIcon;
    panel.loadingIcon = claim.loadingIcon;

    Button& close = Kit::QuietButton(area, "skinReward.close", "以后再说", EndingLayout::DeclineButton);
    close.onClick.Add(panel, &SkinRewardPanel::CloseButtonClicked);
    panel.closeButton = close.object;
    return {panel, content};
}

}  // namespace Cascade
