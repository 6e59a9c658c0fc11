/*
 * Plays through the life of placeholder ads, with `mode` deciding which steps succeed. `Update`
 * runs every frame on unscaled time, so the reward countdown goes on while a full-screen ad has
 * the game paused. `Load` and `Show` put their outcomes off through `timers`.
 */
#include "sdk/ads/AdMediation.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

namespace Sdk {
namespace {

using namespace Engine;

constexpr float LateStartSeconds = 7;

// The number indexes both `Names` and `isRequested`, so a new format needs a place in each.
std::size_t Index(AdFormat format) {
    return static_cast<std::size_t>(format);
}

}  // namespace

std::string_view NameOf(AdFormat format) {
    constexpr std::string_view Names[] = {"rewarded", "interstitial", "banner"};
    return Names[Index(format)];
}

AdMediation::AdMediation(AdMode mode, Timers& timers) : mode(mode), timers(timers) {
    World::Current().everyFrame.Subscribe(*this, [this] { Update(); });
}

void AdMediation::Start(std::string_view /* appKey: placeholders need no account */) {
    // A repeated call neither restarts the wait nor starts the service twice.
    if (!isStarted && !secondsStarting)
        secondsStarting = 0;
}

void AdMediation::Update() {
    secondsUntilReward = std::max(0.0f, secondsUntilReward - Time::UnscaledDelta());
    if (!secondsStarting)
        return;
    *secondsStarting += Time::UnscaledDelta();
    // The count goes on while the start is held back, so a change of mode by `SetMode` can let it
    // through on the next frame.
    if (mode == AdMode::Silent || (mode == AdMode::Late && *secondsStarting < LateStartSeconds))
        return;
    secondsStarting.reset();
    isStarted = true;
    onStarted.EmitGuarded();
}

bool AdMediation::HasAds() const {
    return isStarted && mode != AdMode::Empty && mode != AdMode::Silent;
}

void AdMediation::Load(AdFormat format) {
    // The mark stays even if the load fails, so `IsReady` follows later changes of mode.
    isRequested[Index(format)] = true;
    timers.Soon(*this, [this, format] {
        if (HasAds())
            onLoaded.EmitGuarded(format);
        else
            onLoadFailed.EmitGuarded(format, "no fill");
    });
}

bool AdMediation::IsReady(AdFormat format) const {
    return HasAds() && isRequested[Index(format)];
}

void AdMediation::Show(AdFormat format) {
    // Readiness is read before the next line uses up the request. Whether another ad is showing is
    // looked at only in the callback: of two ready formats shown in one frame, the first is
    // presented and the second fails.
    const bool wasReady = IsReady(format);
    isRequested[Index(format)] = false;
    timers.Soon(*this, [this, format, wasReady] {
        if (!wasReady)
            onShowFailed.EmitGuarded(format, "no ad is ready");
        else if (showing)
            onShowFailed.EmitGuarded(format, "another ad is showing");
        else if (mode == AdMode::Failing)
            onShowFailed.EmitGuarded(format, "failed to show");
        else
            Present(format);
    });
}

void AdMediation::Present(AdFormat format) {
    showing = format;
    secondsUntilReward = format == AdFormat::Rewarded ? RewardSeconds : 0;
    Time::SetPaused(true);
    ReportImpression(format);
}

void AdMediation::Close() {
    if (!showing)
        return;
    const AdFormat format = *std::exchange(showing, std::nullopt);
    // Must be worked out before the countdown is cleared below. `Update` stops it at exactly 0,
    // which makes the comparison sound: closing after 2 of the 3 seconds leaves 1 and earns
    // nothing.
    const bool isRewarded = format == AdFormat::Rewarded && secondsUntilReward == 0;
    secondsUntilReward = 0;
    Time::SetPaused(false);
    timers.Soon(*this, [this, format, isRewarded] { onClosed.EmitGuarded(format, isRewarded); });
}

void AdMediation::SetBannerVisible(bool visible) {
    // Compared with the state after the change, so that asking again for a banner already on
    // screen reports no second impression.
    const bool wasShowing = IsBannerShowing();
    isBannerWanted = visible;
    if (IsBannerShowing() && !wasShowing)
        timers.Soon(*this, [this] { ReportImpression(AdFormat::Banner); });
}

void AdMediation::ReportImpression(AdFormat format) {
    onImpression.EmitGuarded({.network = "local",
                              .adUnit = Format("placeholder_{}", NameOf(format)),
                              .instanceName = std::string(NameOf(format)),
                              .revenue = 0.0,
                              .precision = "exact"});
}

}  // namespace Sdk
