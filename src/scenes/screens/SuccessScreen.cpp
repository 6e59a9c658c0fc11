/*
 * Builds the screen for a finished level: a leaderboard, then a card with the earnings, the
 * progress towards the next skin and the claim button. The SuccessPanel on the sheet is given each
 * text, image and bar that changes and fills them in later. Unlike screens that return their
 * content to the caller, this one hands it to the panel, which is returned alone.
 */
#include "scenes/screens/SuccessScreen.h"

#include "scenes/SharedAssets.h"
#include "scenes/kit/Festive.h"
#include "scenes/screens/EndingLayout.h"
#include "scenes/screens/LeaderboardScreen.h"

namespace Cascade {
namespace {

/// What the bursts have paid; the finish pays on top of that.
void AddEarnings(UiImage& card, SuccessPanel& panel) {
    SceneObject& row = Kit::Group(card, "Earnings", Row(Anchor::Top, -100, 140, 40));
    Kit::Icon(row, "coins", At(Anchor::Left, {95, 0}, {140, 140}));
    Kit::Prose(row, "分裂收入", 52, At(Anchor::Left, {325, 0}, {250, 100}), TextAlign::Left);
    panel.currencyText = Kit::Text(row, "", 100, At(Anchor::Right, {-185, 0}, {330, 140}), TextAlign::Right);
    panel.currencyText->color = Palette::Gold;
}

/// The next skin's picture fills its own shadow as the bar fills.
void AddSkinProgress(UiImage& card, SuccessPanel& panel) {
    UiImage& well = Kit::Plate(card, Palette::PaperShade, Row(Anchor::Bottom, 125, 190, 30), 44);
    const Layout picture = At(Anchor::Left, {105, 0}, {160, 160});
    // Both pictures use one layout, so the bright one lies exactly over its darkened copy. They
    // have no image yet; the panel holds both and has to give them the same one.
    panel.previewBackgroundImage = Kit::Picture(well, nullptr, picture);
    panel.previewBackgroundImage->color = Palette::Night.WithAlpha(0.55f);
    panel.previewImage = Kit::Picture(well, nullptr, picture);
    panel.previewImage->fillMode = FillMode::Vertical;

    panel.progressText = Kit::Prose(well, "", 48, Inset({210, 30, 8, 78}), TextAlign::Left);
    panel.progressBar = Kit::ProgressBar(well, Palette::Green, Inset({210, 30, 116, 26}));
    panel.progressBar->SetFill(0);
    // Copies the bar's fill to the picture, so the panel has one value to animate: a bar at 0.4
    // uncovers 40% of the picture. The bar and the picture must both exist before this runs.
    Kit::KeepFresh(panel, [&panel] { panel.previewImage->SetFill(panel.progressBar->Fill()); });
}

void AddClaimButton(SceneObject& area, SuccessPanel& panel) {
    const auto claim = AddAcceptButton(area, "success.claim", "领取", panel);
    claim.button.onClick.Add(panel, &SuccessPanel::OnClaimButtonClicked);
    // Moves the caption left to make room for the amount. It now spans 170 to 360 units from the
    // left, the coin 374 to 462, and the number starts at 472, so a longer caption would run into
    // the coin.
    claim.label.rect.layout = At(Anchor::Left, {265, 0}, {190, 150});
    Kit::Icon(claim.face, "coin", At(Anchor::Left, {418, 0}, {88, 88}));
    panel.bonusCurrencyText = Kit::Text(claim.face, "", 80, Inset({472, 24, 10, 10}), TextAlign::Left);

    UiImage& badge = Kit::Slab(claim.face, Palette::Red, At(Anchor::TopRight, {-20, 12}, {160, 100}), 50);
    badge.transform.SetLocalRotation(Quat::AngleAxis(-12, Vec3::Forward));
    panel.extraText = Kit::Text(badge, "", 64, Inset({14, 14}));
}

}  // namespace

SuccessPanel& AddSuccessScreen() {
    SceneObject& sheet = Kit::Sheet("SuccessPanel", Kit::Tier::Endings);
    auto& panel = sheet.Add<SuccessPanel>();
    panel.levelLoader = Shared().levelLoader;
    panel.container = Shared().skinContainer;
    panel.currency = Shared().currency;
    panel.orvaneAnalyticsReporter = Shared().orvaneAnalyticsReporter;
    // Added to the sheet and not to the content below, so it can be shown while the rest of the
    // screen is hidden.
    panel.leaderboard = AddLeaderboard(sheet);

    const auto [content, area] = AddEndingLayout(sheet, "Complete", Palette::Triumph);
    panel.completeContent = content;
    AddShowcase(area, {0, 270}, 470, Spotlight::Festive);
    Kit::ConfettiRain(area);
    Kit::Title(area, "过关啦！", Palette::Green, EndingLayout::Title);

    UiImage& card = Kit::Card(area, Centered({0, -175}, {860, 410}));
    Kit::PopIn(card);
    AddEarnings(card, panel);
    AddSkinProgress(card, panel);

    AddClaimButton(area, panel);
    AddDeclineButton(area, "success.close", "不用了，下一关", panel)
        .onClick.Add(panel, &SuccessPanel::OnCloseButtonClicked);
    return panel;
}

}  // namespace Cascade
