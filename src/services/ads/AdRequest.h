#pragma once

#include "services/ads/AdvertisementHandler.h"

namespace GameAssets::Scripts::Vantor {

/// A screen's wait for the result of one ad; keep it as a field of `owner`. A new request drops the wait for
/// an earlier one, and only the first result is heard.
///
///     if (!ad.ShowRewarded(*this, [this](VTRewardedAdResult result) { ... }))
///         GiveUp();
class AdRequest {
public:
    using OnResult = std::function<void(VTRewardedAdResult)>;
    /// One of the handler's interstitial operations, such as `&AdvertisementHandler::ShowFailInterstitial`.
    using Show = void (AdvertisementHandler::*)();

    /// When there is no ad to show, these report that and answer false, without calling back.
    bool ShowRewarded(const Object& owner, OnResult onResult);
    /// An interstitial that is held back calls back with `Skipped` before this returns.
    bool ShowInterstitial(const Object& owner, Show show, OnResult onResult);

    /// Goes on after the interstitial however it ends, and at once if there is none.
    void ShowInterstitialThen(const Object& owner, Show show, std::function<void()> proceed);

    /// From the request until just before its result is passed on. A screen ignores its buttons meanwhile.
    bool IsPending() const { return adResultDisposable.IsActive(); }
    /// Stops waiting; the result then goes unheard.
    void Cancel() { adResultDisposable.Dispose(); }

private:
    void Await(const Object& owner, AdResultGameEvent& results, OnResult onResult);

    Subscription adResultDisposable;
};

}  // namespace GameAssets::Scripts::Vantor
