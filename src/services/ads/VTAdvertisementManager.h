#pragma once

#include "engine/Engine.h"
#include "services/ads/VTRewardedAdResult.h"

#include <map>

namespace Sdk {
enum class AdFormat;
}

namespace VantorGames::Advertisements {

/// The publisher's ads manager. It starts the mediation service, keeps an ad of each kind on order, and asks
/// again after growing pauses when there is none to be had.
class VTAdvertisementManager : public Engine::Component {
public:
    /// The one manager, which is made on first use and survives scene loads.
    static VTAdvertisementManager& Instance();

    /// Once, a real second after the mediation service has started.
    Engine::Subject<> OnVantorAdsSdkInitializedEvent;
    /// A banner has loaded.
    Engine::Subject<> OnVantorAdsAdLoadedEvent;
    Engine::Subject<> OnVantorAdsInterstitialDismissedEvent;
    /// An interstitial that was asked for could not be shown.
    Engine::Subject<> OnVantorAdsInterstitialFailedEvent;
    Engine::Subject<VTRewardedAdResult> rewardedAdResultCallback;

    void init(const std::string& appKey);

    /// Until the mediation service has started, these three only log an error.
    bool isRewardedVideoAvailable() const;
    void showRewardedVideo();
    void loadBanner();

    void showBanner();
    void hideBanner();
    bool isInterstitialReady() const;
    void showInterstitial();

private:
    void Awake() override;
    bool RequireInitialized() const;

    void OnMediationStarted();
    void OnLoaded(Sdk::AdFormat format);
    void OnLoadFailed(Sdk::AdFormat format, const std::string& error);
    void OnShowFailed(Sdk::AdFormat format, const std::string& error);
    void OnClosed(Sdk::AdFormat format, bool isRewarded);

    bool isMediationInitialized = false;
    std::vector<int> timers{2, 4, 8, 16, 32};  ///< Seconds before each retry; the last repeats.
    std::map<Sdk::AdFormat, std::size_t> failuresInARow;
};

}  // namespace VantorGames::Advertisements
