#include "scenes/screens/UpgradeRewardScreen.h"

#include "progression/prompts/UpgradeRewardPanel.h"
#include "scenes/SharedAssets.h"
#include "scenes/kit/Festive.h"

namespace Cascade {
namespace {

void AddPrize(UiImage& card, UpgradeRewardPanel& panel) {
    constexpr Layout Picture = Centered({0, 50}, {330, 330});

    UiImage& stage = Kit::Plate(card, Palette::Purple.edge, Inset({50, 50, 120, 260}), 44);
    stage.rect.clipsChildren = true;
    Kit::Icon(stage, "glow", Centered({0, 50}, {520, 520})).color = Color::White.WithAlpha(0.7f);
    Kit::Rays(stage, Centered({0, 50}, {960, 960}));

    SceneObject& prize = Kit::Group(stage, "Prize", Picture);
    Kit::Pulse(prize);
    panel.cloneIcon = Kit::Icon(prize, "ball_count", {}).object;
    panel.incomeIcon = Kit::Icon(prize, "income", {}).object;
    Kit::Twinkles(prize, 230);
    panel.informationText = Kit::Text(stage, "", 66, Row(Anchor::Bottom, 86, 120, 30));
}

}  // namespace

void AddUpgradeRewardScreen(UIEventHandler& flow) {
    SceneObject& popup = Kit::Group(Kit::Sheet("UpgradeReward", Kit::Tier::Popups), "Popup");
    popup.SetActive(false);
    auto& panel = popup.Add<UpgradeRewardPanel>();
    panel.levelSystem = Shared().levelSystem;
    panel.orvaneAnalyticsReporter = Shared().orvaneAnalyticsReporter;
    panel.tutorialPanel = flow.tutorialPanel;
    flow.upgradeRewardPanel = panel;
    flow.onWon.Add(panel, &UpgradeRewardPanel::OnLevelWon);

    Kit::Backdrop(popup);
    UiImage& card = Kit::Card(Kit::UsableArea(popup), Centered({0, 0}, {900, 1000}));
    Kit::PopIn(card);
    AddPrize(card, panel);
    panel.titleText = Kit::Title(card, "", Palette::Purple, At(Anchor::Top, {0, 0}, {580, 150}));

    const Kit::VideoButtonParts claim = Kit::VideoButton(card, "upgradeReward.claim", "免费领取",
                                                         At(Anchor::Bottom, {0, 130}, Kit::ButtonSize));
    claim.button.onClick.Add(panel, &UpgradeRewardPanel::ClaimButtonClicked);
    panel.adIcon = claim.adIcon;
    panel.loadingIcon = claim.loadingIcon;

    Button& close = Kit::CloseButton(card, "upgradeReward.close");
    close.onClick.Add(panel, &UpgradeRewardPanel::Hide);
    panel.closeButton = close.object;
}

}  // namespace Cascade
