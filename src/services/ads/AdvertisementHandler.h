// The game's ad policy. It starts the ads behind the loading cover, decides when an interstitial is due, and
// tells the screens how each ad ended. Screens ask for ads through an `AdRequest`.
#pragma once

#include "framework/Prelude.h"
#include "services/ads/AdResultGameEvent.h"
#include "services/ads/PackedTime.h"

#include <chrono>

namespace GameAssets::Scripts {
class GameConfigs;
namespace Analytics {
class FacebookAnalyticsReporter;
class OrvaneAnalyticsReporter;
}  // namespace Analytics
}  // namespace GameAssets::Scripts

namespace GameAssets::Scripts::Vantor {

/// The first one lives until the game ends; later copies destroy themselves.
class AdvertisementHandler : public Component {
public:
    static inline Ref<AdvertisementHandler> Instance;

    Ref<GameConfigs> configs;
    Ref<OrvaneAnalyticsReporter> orvaneAnalyticsReporter;
    Ref<FacebookAnalyticsReporter> facebookAnalyticsReporter;
    Ref<VoidGameEvent> onNextLevelLoaded;
    Ref<VoidGameEvent> onAdvertisementInitStarted;
    Ref<VoidGameEvent> onAdvertisementInitCompleted;
    /// Raised when the ads are ready, when the wait for them runs out, and at each level load but the first.
    Ref<VoidGameEvent> onVantorInitialized;
    Ref<AdResultGameEvent> onRewardedAdResultCallback;
    /// A dismissed interstitial raises `Finished` twice.
    Ref<AdResultGameEvent> onInterstitialAdResultCallback;
    std::string appKey;  ///< The mediation service's key for this game.

    bool IsRewardedVideoAvailable() const;
    /// Does nothing, and raises no result, when no video is available.
    void ShowRewarded();

    bool IsInterstitialReady() const;
    /// These three raise `Skipped` at once when they hold the interstitial back.
    void ShowSuccessInterstitial();
    void ShowFailInterstitial();
    void ShowRestartInterstitial();
    /// Whenever one is ready, due or not.
    void ShowInterstitial();

    void HideBanner();
    void ReportAdIsNotReady(bool isInterstitial);

    /// Whether enough time has passed since the last ad.
    bool SuccessInterstitialUsable() const;
    bool FailInterstitialUsable() const;
    /// Stored, so that leaving the game does not reset it.
    PackedTime::Moment GetLastInterstitialUsedTime() const;
    void UpdateLastInterstitialUsedTime();

    /// Since the game was started.
    int TotalWatchedRewardedCount() const { return totalWatchedRewardedCount; }
    int TotalWatchedInterstitialCount() const { return totalWatchedInterstitialCount; }

private:
    void Awake() override;
    void Init();
    void SubscribeToAds();
    void AutoSkipInitialize();
    void OnVantorAdsSdkInitialized();
    void OnLevelLoaded();

    double SecondsSinceLastAd() const;
    /// Report an interstitial that the interval held back, on a level that would have shown one.
    void ReportAdNotShownForSuccess();
    void ReportAdNotShownForFail();
    void ReportAdNotShown(float interval);
    void ShowInterstitialIf(bool isDue);
    void OnVantorAdsInterstitialShown();
    void InterstitialVideoAdClosedEvent();
    void RewardedAdResultCallback(VTRewardedAdResult result);

    Tween initSkipTween;
    bool isFirstLoaded = false;
    int totalWatchedRewardedCount = 0;
    int totalWatchedInterstitialCount = 0;
    std::chrono::system_clock::time_point sessionStartTime;
};

}  // namespace GameAssets::Scripts::Vantor
