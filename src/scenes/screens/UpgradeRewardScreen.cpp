/*
 * Builds the popup that offers free upgrade levels for a video. One popup serves each kind of
 * prize: both icons are made, the title and description are left empty, and the UpgradeRewardPanel
 * picks and fills them. Its claim button also carries the video and loading icons, which the panel
 * is given to switch.
 */
#include "scenes/screens/UpgradeRewardScreen.h"

#include "progression/prompts/TutorialPanel.h"
#include "scenes/SharedAssets.h"
#include "scenes/kit/Festive.h"

namespace Cascade {
namespace {

void AddPrize(UiImage& card, UpgradeRewardPanel& panel) {
    constexpr float Focus = 50;
    UiImage& stage = Kit::Stage(card, Palette::Purple, Inset({40, 40, 120, 260}), Focus);
    SceneObject& prize = Kit::Group(stage, "Prize", Centered({0, Focus}, {330, 330}));
    // Pulses the group, so the icons and the twinkles inside it move as one.
    Kit::Pulse(prize);
    panel.cloneIcon = Kit::Icon(prize, "ball_count", {}).object;
    panel.incomeIcon = Kit::Icon(prize, "coins", {}).object;
    Kit::Twinkles(prize, 230);
    panel.informationText = Kit::Text(stage, "", 66, Row(Anchor::Bottom, 86, 120, 30));
}

}  // namespace

UpgradeRewardPanel& AddUpgradeRewardScreen(TutorialPanel& tutorial) {
    SceneObject& popup = Kit::Group(Kit::Sheet("UpgradeReward", Kit::Tier::Popups), "Popup");
    // Switched off before the component is added, so the panel is not live while its fields are
    // still being filled. The panel sits on the popup itself and goes inactive with it.
    popup.SetActive(false);
    auto& panel = popup.Add<UpgradeRewardPanel>();
    panel.levelSystem = Shared().levelSystem;
    panel.orvaneAnalyticsReporter = Shared().orvaneAnalyticsReporter;
    panel.tutorialPanel = tutorial;

    UiImage& card = Kit::Popup(popup, 1000);
    AddPrize(card, panel);
    panel.titleText = Kit::Title(card, "", Palette::Purple);

    const auto claim = Kit::VideoButton(card, "upgradeReward.claim", "免费领取",
                                        At(Anchor::Bottom, {0, 130}, Kit::ButtonSize));
    claim.button.onClick.Add(panel, &UpgradeRewardPanel::ClaimButtonClicked);
    panel.adIcon = claim.adIcon;
    panel.loadingIcon = claim.loadingIcon;

    Button& close = Kit::CloseButton(card, "upgradeReward.close");
    close.onClick.Add(panel, &UpgradeRewardPanel::Hide);
    panel.closeButton = close.object;
    return panel;
}

}  // namespace Cascade
