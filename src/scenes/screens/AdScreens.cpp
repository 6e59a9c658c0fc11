/*
 * Builds the placeholder ad screens once, then leaves them to follow the ad service. The
 * full-screen sheet and the banner are set up with conditions that ask the service what is
 * showing, so nothing here is told when an ad starts or ends. The countdown reads the remaining
 * seconds the same way, and the close button is the one control that acts on the service.
 */
#include "scenes/screens/AdScreens.h"

#include "scenes/SharedAssets.h"
#include "scenes/screens/Dialog.h"
#include "sdk/Services.h"
#include "services/ads/BannerBackground.h"

namespace Cascade {
namespace {

// The text is sized from the tag's own height, so a height of 76 gives about 47 and one of 56
// about 35.
void AddAdTag(Kit::Parent parent, Layout layout) {
    UiImage& tag = Kit::Plate(parent, Palette::Gold, layout, 16);
    Kit::Prose(tag, "广告", layout.size.y * 0.62f);
}

void AddRewardCountdown(SceneObject& area, const Sdk::AdMediation& ads) {
    SceneObject& countdown = Kit::Group(area, "Countdown", Centered({0, -430}, {800, 200}));
    Label& status = Kit::Text(countdown, "", 56, Row(Anchor::Top, -50, 90));
    UiImage& bar = Kit::ProgressBar(countdown, Palette::Green, Row(Anchor::Bottom, 40, 56));
    Kit::ShowWhile(countdown, [&ads] { return ads.Showing() == Sdk::AdFormat::Rewarded; });

    Kit::KeepFresh(countdown, [&ads, &status, &bar] {
        // With no ad up there is no time to read, so the last text and fill stay as they were.
        if (!ads.Showing())
            return;
        // Rounded up for the text, so 2.3 seconds left reads as 3 and a 0 is never shown before
        // the reward. The bar takes the unrounded value and fills as the seconds run out.
        const float seconds = ads.SecondsUntilReward();
        status.text =
            seconds > 0 ? Format("再看 {0} 秒可获得奖励", std::ceil(seconds)) : "奖励到手，可以关闭了";
        bar.SetFill(1 - seconds / Sdk::AdMediation::RewardSeconds);
    });
}

}  // namespace

void AddFullScreenAd() {
    // The conditions and the close button hold on to this reference, so the service has to outlive
    // a sheet that survives scene loads.
    Sdk::AdMediation& ads = Sdk::Get().ads;
    SceneObject& sheet = Kit::Sheet("FullScreenAd", Kit::Tier::Ads);
    sheet.SurviveSceneLoads();
    SceneObject& content = Kit::Group(sheet, "Content");
    // Any format brings up the content. The countdown inside has its own test for rewarded ads, so
    // an interstitial appears without it.
    Kit::ShowWhile(content, [&ads] { return ads.Showing().has_value(); });
    Kit::Backdrop(content, Palette::Ink);

    SceneObject& area = Kit::UsableArea(content);
    AddAdTag(area, At(Anchor::TopLeft, {120, -95}, {150, 76}));
    UiImage& frame = Kit::Plate(area, Palette::Night, Centered({0, 130}, {900, 760}), 56);
    Kit::Icon(frame, "video", Centered({0, 130}, {280, 280}));
    Kit::Text(frame, "广告占位", 104, Row(Anchor::Center, -110, 150));
    Kit::Text(frame, "这只是占位画面，不是真正的广告", 44, Row(Anchor::Center, -240, 80, 40));
    AddRewardCountdown(area, ads);
    // The button only calls the service; the content goes once nothing is showing.
    Kit::CloseButton(area, "ad.close", At(Anchor::TopRight, {-105, -95}, Kit::IconButtonSize))
        .onClick.Add(ads, &Sdk::AdMediation::Close);
}

void AddBanner() {
    // The strip reaches down past the safe area, to the edge of any screen.
    constexpr float Overhang = 1000;
    SceneObject& sheet = Kit::Sheet("Banner", Kit::Tier::Banner);
    SceneObject& area = Kit::UsableArea(sheet);

    const float depth = Kit::BannerHeight + Overhang;
    // Centred half its depth below the area's bottom edge, so that its top lies on that edge and
    // the banner sits within its first BannerHeight.
    UiImage& strip = Kit::Plate(area, Palette::Ink, Row(Anchor::Bottom, -depth / 2, depth, -Overhang), 0);
    strip.takesTouches = true;
    strip.SetEnabled(false);
    auto& backdrop = sheet.Add<BannerBackground>();
    backdrop.background = strip;
    backdrop.onVantorInitialized = Shared().onVantorInitialized;

    UiImage& banner =
        Kit::Plate(area, Palette::Night, At(Anchor::Bottom, {0, -Kit::BannerHeight / 2}, {760, 110}), 24);
    AddAdTag(banner, At(Anchor::Left, {85, 0}, {110, 56}));
    Kit::Prose(banner, "横幅广告占位", 42).color = Palette::PaperEdge;
    // This governs the banner alone. The strip behind starts disabled and is handed to
    // BannerBackground.
    Kit::ShowWhile(banner.object, [] { return Sdk::Get().ads.IsBannerShowing(); });
}

}  // namespace Cascade
