/*
 * Turns the ads manager's signals into game events and keeps the stored clock that spaces
 * interstitials. `Init` subscribes before it starts the manager, and a timer lifts the loading
 * cover if the manager stays silent. The success, fail and restart requests compare the clock with
 * remote intervals, and either ask for the ad or raise `Skipped`. Rewarded videos that finish or
 * are skipped move the same clock, so they put off the next interstitial too.
 */
#include "services/ads/AdvertisementHandler.h"

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "framework/game/GameConfigs.h"
#include "framework/levels/LevelSystem.h"
#include "framework/variables/Persistent.h"
#include "services/ads/LoadingCover.h"
#include "services/ads/VTAdvertisementManager.h"
#include "services/analytics/FacebookAnalyticsReporter.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"

#include <utility>

namespace GameAssets::Scripts::Vantor {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr std::string_view ClockKey = "lastInterstitialUsedTime";

VTAdvertisementManager& Manager() {
    return VTAdvertisementManager::Instance();
}

bool IsLevelRequiredForInterstitial() {
    return Settings().GetInt(LevelSystem::VirtualLevel) >= RemoteValues::GetFirstInterstitialLevelIndex();
}

/// What stands for the last ad before there has been one: long enough ago for the next to be due.
PackedTime::Moment TwoIntervalsAgo() {
    // With an interval of 30 seconds this answers 60 seconds ago, and as 60 is more than 30 a
    // success interstitial is due.
    const Seconds span(2 * RemoteValues::GetSuccessInterstitialInterval());
    return PackedTime::Now() - std::chrono::round<PackedTime::Ticks>(span);
}

}  // namespace

void AdvertisementHandler::Awake() {
    if (BecomePersistent(*this, Instance))
        Init();
}

void AdvertisementHandler::Init() {
    onAdvertisementInitStarted->Raise();
    Find<LoadingCover>()->Show();
    sessionStartTime = Time::Now();

    SubscribeToAds();
    Manager().init(appKey);
    onNextLevelLoaded->Subscribe(*this, [this] { OnLevelLoaded(); });
    World::Current().focusChanged.Subscribe(*this, [this](bool hasFocus) {
        if (!hasFocus)
            facebookAnalyticsReporter->ReportTimeSpentInApp(sessionStartTime);
    });
    AutoSkipInitialize();
}

void AdvertisementHandler::SubscribeToAds() {
    VTAdvertisementManager& ads = Manager();
    ads.OnVantorAdsSdkInitializedEvent.Subscribe(*this, [this] { OnVantorAdsSdkInitialized(); });
    ads.OnVantorAdsAdLoadedEvent.Subscribe(*this, [] { Manager().showBanner(); });
    ads.OnVantorAdsInterstitialDismissedEvent.Subscribe(*this, [this] { OnVantorAdsInterstitialShown(); });
    ads.OnVantorAdsInterstitialDismissedEvent.Subscribe(*this, [this] { InterstitialVideoAdClosedEvent(); });
    ads.OnVantorAdsInterstitialFailedEvent.Subscribe(
        *this, [this] { onInterstitialAdResultCallback->Raise(VTRewardedAdResult::Failed); });
    ads.rewardedAdResultCallback.Subscribe(
        *this, [this](VTRewardedAdResult result) { RewardedAdResultCallback(result); });
}

// The timer and the manager's signal lead to the same method, so a service that never answers
// holds the cover only for this long.
void AdvertisementHandler::AutoSkipInitialize() {
    initSkipTween.Replace(After(configs->InitializeSkipDuration(), [this] { OnVantorAdsSdkInitialized(); }));
}

void AdvertisementHandler::OnVantorAdsSdkInitialized() {
    // Killing the timer keeps it from firing after the manager's signal. The other order can
    // happen: a signal that comes after the timer runs all of this a second time, and then loads
    // the banner, which the first run could not do if the service had not started.
    initSkipTween.Kill();
    // A listener that fails must neither leave the player under the cover for good nor keep the other signal
    // back.
    Faults::Guard(*this, [this] { onVantorInitialized->Raise(); });
    Faults::Guard(*this, [this] { onAdvertisementInitCompleted->Raise(); });
    Find<LoadingCover>()->Hide();
    if (RemoteValues::BannerIsEnable())
        Manager().loadBanner();
}

void AdvertisementHandler::OnLevelLoaded() {
    // `exchange` gives the old flag: false at the first load, which only sets it, and true at
    // every later one, which raises the event.
    if (std::exchange(isFirstLoaded, true))
        onVantorInitialized->Raise();
}

bool AdvertisementHandler::IsRewardedVideoAvailable() const {
    return Manager().isRewardedVideoAvailable();
}

void AdvertisementHandler::ShowRewarded() {
    if (IsRewardedVideoAvailable())
        Manager().showRewardedVideo();
}

void AdvertisementHandler::RewardedAdResultCallback(VTRewardedAdResult result) {
    onRewardedAdResultCallback->Raise(result);
    // A failed video leaves the clock alone, so it does not delay the next interstitial. A skipped
    // one moves the clock but is not counted.
    if (result == VTRewardedAdResult::Failed)
        return;
    UpdateLastInterstitialUsedTime();
    if (result == VTRewardedAdResult::Finished) {
        // Counted before the report, which reads the total back through `Instance`.
        ++totalWatchedRewardedCount;
        facebookAnalyticsReporter->ReportAdsStatus(true);
    }
}

bool AdvertisementHandler::IsInterstitialReady() const {
    return Manager().isInterstitialReady();
}

void AdvertisementHandler::ShowSuccessInterstitial() {
    // Reports first, because `ShowInterstitialIf` may move the clock to now, and the elapsed time
    // would then be almost nothing.
    ReportAdNotShownForSuccess();
    ShowInterstitialIf(IsLevelRequiredForInterstitial() && SuccessInterstitialUsable());
}

void AdvertisementHandler::ShowFailInterstitial() {
    ReportAdNotShownForFail();
    ShowInterstitialIf(IsLevelRequiredForInterstitial() && FailInterstitialUsable());
}

void AdvertisementHandler::ShowRestartInterstitial() {
    ReportAdNotShownForSuccess();
    // Only the interval counts here, so a restart can show an interstitial on a level below the
    // one that the other two requests require.
    ShowInterstitialIf(SuccessInterstitialUsable());
}

void AdvertisementHandler::ReportAdNotShownForSuccess() {
    ReportAdNotShown(RemoteValues::GetSuccessInterstitialInterval());
}

void AdvertisementHandler::ReportAdNotShownForFail() {
    ReportAdNotShown(RemoteValues::GetFailInterstitialInterval());
}

void AdvertisementHandler::ReportAdNotShown(float interval) {
    const double seconds = SecondsSinceLastAd();
    // The complement of the `Usable` checks, which need more than the interval: at 30 seconds of
    // 30 the ad is held back and reported, at 31 it is due.
    if (IsLevelRequiredForInterstitial() && seconds <= interval)
        orvaneAnalyticsReporter->ReportAdNotShown(seconds, interval);
}

void AdvertisementHandler::ShowInterstitialIf(bool isDue) {
    if (isDue && IsInterstitialReady()) {
        // The clock moves at the request and again at the dismissal, so the next interval runs
        // from the ad's end. If showing fails, the time of the request stays.
        UpdateLastInterstitialUsedTime();
        ShowInterstitial();
    } else {
        onInterstitialAdResultCallback->Raise(VTRewardedAdResult::Skipped);
    }
}

void AdvertisementHandler::ShowInterstitial() {
    if (IsInterstitialReady())
        Manager().showInterstitial();
}

void AdvertisementHandler::OnVantorAdsInterstitialShown() {
    UpdateLastInterstitialUsedTime();
    onInterstitialAdResultCallback->Raise(VTRewardedAdResult::Finished);
    ++totalWatchedInterstitialCount;
    facebookAnalyticsReporter->ReportAdsStatus(false);
}

// The second `Finished` of a dismissal, which whatever counts these results relies on.
void AdvertisementHandler::InterstitialVideoAdClosedEvent() {
    onInterstitialAdResultCallback->Raise(VTRewardedAdResult::Finished);
}

void AdvertisementHandler::HideBanner() {
    Manager().hideBanner();
}

void AdvertisementHandler::ReportAdIsNotReady(bool isInterstitial) {
    orvaneAnalyticsReporter->ReportAdIsNotReady(isInterstitial);
}

bool AdvertisementHandler::SuccessInterstitialUsable() const {
    return SecondsSinceLastAd() > RemoteValues::GetSuccessInterstitialInterval();
}

bool AdvertisementHandler::FailInterstitialUsable() const {
    return SecondsSinceLastAd() > RemoteValues::GetFailInterstitialInterval();
}

double AdvertisementHandler::SecondsSinceLastAd() const {
    return Seconds(PackedTime::Now() - GetLastInterstitialUsedTime()).count();
}

PackedTime::Moment AdvertisementHandler::GetLastInterstitialUsedTime() const {
    // While no text that `Decode` accepts is stored, this moves along with the present, and the
    // time since the last ad stays at about twice the success interval.
    return PackedTime::Decode(Settings().GetString(ClockKey)).value_or(TwoIntervalsAgo());
}

void AdvertisementHandler::UpdateLastInterstitialUsedTime() {
    Settings().SetString(ClockKey, PackedTime::Encode(PackedTime::Now()));
}

}  // namespace GameAssets::Scripts::Vantor
