/*
 * Checks that an ad is ready, subscribes the screen to its result, and only then shows it. The
 * wait ends at the first result, or when a later request replaces it.
 */
#include "services/ads/AdRequest.h"

namespace GameAssets::Scripts::Vantor {

bool AdRequest::ShowRewarded(const Object& owner, OnResult onResult) {
    AdvertisementHandler& handler = *AdvertisementHandler::Instance;
    if (!handler.IsRewardedVideoAvailable()) {
        handler.ReportAdIsNotReady(false);
        return false;
    }
    Await(owner, *handler.onRewardedAdResultCallback, std::move(onResult));
    handler.ShowRewarded();
    return true;
}

bool AdRequest::ShowInterstitial(const Object& owner, Show show, OnResult onResult) {
    AdvertisementHandler& handler = *AdvertisementHandler::Instance;
    if (!handler.IsInterstitialReady()) {
        handler.ReportAdIsNotReady(true);
        return false;
    }
    // Waits before showing, as an interstitial that is held back raises `Skipped` inside the call
    // below, and the screen would miss it otherwise.
    Await(owner, *handler.onInterstitialAdResultCallback, std::move(onResult));
    (handler.*show)();
    return true;
}

void AdRequest::ShowInterstitialThen(const Object& owner, Show show, std::function<void()> proceed) {
    if (!ShowInterstitial(owner, show, [proceed](VTRewardedAdResult) { proceed(); }))
        proceed();
}

void AdRequest::Await(const Object& owner, AdResultGameEvent& results, OnResult onResult) {
    adResultDisposable.Replace(results.Subscribe(owner, [this, onResult](VTRewardedAdResult result) {
        // Ends the wait before calling back, so that `onResult` can start another request without
        // losing it, and a second `Finished` goes unheard.
        adResultDisposable.Dispose();
        onResult(result);
    }));
}

}  // namespace GameAssets::Scripts::Vantor
