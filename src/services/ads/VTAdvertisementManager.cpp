/*
 * Drives the mediation service and passes its signals on as the manager's own. `init` starts the
 * service; once it has started, a rewarded video and an interstitial are ordered, and
 * `OnVantorAdsSdkInitializedEvent` follows after a delay. An ad that closes or fails to show is
 * ordered again at once, while a failed load first waits for a pause from `timers`. The first
 * banner is ordered by `loadBanner`.
 */
#include "services/ads/VTAdvertisementManager.h"

#include "engine/core/World.h"
#include "sdk/Services.h"
#include "services/publisher/Orvane.h"

namespace VantorGames::Advertisements {
namespace {

using namespace Engine;
using namespace OrvaneSDK;
using Sdk::AdFormat;

constexpr float ReadyDelay = 1;  // Real seconds.
constexpr int NoLevel = -1;

Sdk::AdMediation& Mediation() {
    return Sdk::Get().ads;
}

// Sends nothing unless the publisher's configuration asks for it. An empty unit or error is left
// out, so a plain event has no parameters.
void SendAdEvent(std::string_view type, std::string_view adUnitId = {}, const std::string& error = {}) {
    if (!Sdk::Get().publisher.GetAdConfig().logsCallbacks)
        return;
    Params parameters;
    if (!adUnitId.empty())
        parameters.Set("adUnitId", std::string(adUnitId));
    if (!error.empty())
        parameters.Set("error", error);
    Orvane::Event(Format("ads_sdk_{}", type), NoLevel, parameters);
}

}  // namespace

VTAdvertisementManager& VTAdvertisementManager::Instance() {
    auto& instance = World::Local<Ref<VTAdvertisementManager>>();
    // An unset reference is filled from the scene first, and a new manager is made only when none
    // is found there.
    if (!instance)
        instance = Find<VTAdvertisementManager>();
    if (!instance)
        instance = SceneObject::Create("VTAdvertisementManager").Add<VTAdvertisementManager>();
    return *instance;
}

void VTAdvertisementManager::Awake() {
    object.SurviveSceneLoads();
    Sdk::AdMediation& mediation = Mediation();
    mediation.onStarted.Subscribe(*this, [this] { OnMediationStarted(); });
    mediation.onLoaded.Subscribe(*this, std::bind_front(&VTAdvertisementManager::OnLoaded, this));
    mediation.onLoadFailed.Subscribe(*this, std::bind_front(&VTAdvertisementManager::OnLoadFailed, this));
    mediation.onShowFailed.Subscribe(*this, std::bind_front(&VTAdvertisementManager::OnShowFailed, this));
    mediation.onClosed.Subscribe(*this, std::bind_front(&VTAdvertisementManager::OnClosed, this));
}

void VTAdvertisementManager::init(const std::string& appKey) {
    // Set before `Start`, so that the first failure already uses these pauses. An empty list keeps
    // the built-in ones, since `OnLoadFailed` needs at least one entry.
    if (const std::vector<int>& periods = Sdk::Get().publisher.GetAdConfig().retryPeriods; !periods.empty())
        timers = periods;
    Mediation().Start(appKey);
}

bool VTAdvertisementManager::RequireInitialized() const {
    if (!isMediationInitialized)
        Log::Error("VTAdvertisementManager is not initialized properly! Please make sure that you registered "
                   "OnSdkInitializedEvent event");
    return isMediationInitialized;
}

bool VTAdvertisementManager::isRewardedVideoAvailable() const {
    return RequireInitialized() && Mediation().IsReady(AdFormat::Rewarded);
}

void VTAdvertisementManager::showRewardedVideo() {
    if (!RequireInitialized())
        return;
    SendAdEvent("Vantor_showRewardedVideo");
    Mediation().Show(AdFormat::Rewarded);
}

void VTAdvertisementManager::loadBanner() {
    if (!RequireInitialized())
        return;
    SendAdEvent("Vantor_loadBanner");
    Mediation().Load(AdFormat::Banner);
}

void VTAdvertisementManager::showBanner() {
    Mediation().SetBannerVisible(true);
}

void VTAdvertisementManager::hideBanner() {
    Mediation().SetBannerVisible(false);
}

bool VTAdvertisementManager::isInterstitialReady() const {
    // Asks the service directly, without `RequireInitialized`, so a check before the start does
    // not log that error.
    return Mediation().IsReady(AdFormat::Interstitial);
}

void VTAdvertisementManager::showInterstitial() {
    SendAdEvent("Vantor_showInterstitial");
    Mediation().Show(AdFormat::Interstitial);
}

void VTAdvertisementManager::OnMediationStarted() {
    // Set before the delay, so `loadBanner` and the rewarded calls get past their check from here
    // on, a second before the event tells the listeners.
    isMediationInitialized = true;
    Mediation().Load(AdFormat::Rewarded);
    Mediation().Load(AdFormat::Interstitial);
    Sdk::Get().timers.After(*this, ReadyDelay, [this] {
        SendAdEvent("OnSdkInitializedEvent");
        OnVantorAdsSdkInitializedEvent.EmitGuarded();
    });
}

void VTAdvertisementManager::OnLoaded(AdFormat format) {
    failuresInARow[format] = 0;
    if (format == AdFormat::Banner)
        OnVantorAdsAdLoadedEvent.EmitGuarded();
}

void VTAdvertisementManager::OnLoadFailed(AdFormat format, const std::string& error) {
    SendAdEvent("OnLoadFailedEvent", NameOf(format), error);
    // The count is read, then raised. With the built-in pauses, failures in a row wait 2, 4, 8, 16
    // and 32 seconds; the sixth has index min(5, 4) = 4 and waits 32 again. A successful load
    // starts over at 2.
    const int pause = timers[std::min(failuresInARow[format]++, timers.size() - 1)];
    Sdk::Get().timers.After(*this, static_cast<float>(pause), [format] { Mediation().Load(format); });
}

void VTAdvertisementManager::OnShowFailed(AdFormat format, const std::string& error) {
    SendAdEvent("OnShowFailedEvent", NameOf(format), error);
    Mediation().Load(format);
    if (format == AdFormat::Rewarded)
        rewardedAdResultCallback.EmitGuarded(VTRewardedAdResult::Failed);
    else
        OnVantorAdsInterstitialFailedEvent.EmitGuarded();
}

void VTAdvertisementManager::OnClosed(AdFormat format, bool isRewarded) {
    Mediation().Load(format);
    // Closing without the reward gives `Skipped`; `Failed` comes only from `OnShowFailed`.
    if (format == AdFormat::Rewarded)
        rewardedAdResultCallback.EmitGuarded(isRewarded ? VTRewardedAdResult::Finished
                                                        : VTRewardedAdResult::Skipped);
    else
        OnVantorAdsInterstitialDismissedEvent.EmitGuarded();
}

}  // namespace VantorGames::Advertisements
