/*
 * Sets up the main scene's services in a fixed order: the remote values first, then the ad,
 * analytics and push controllers, and last the loading cover, curtain and banner. The ad handler
 * and the push manager are filled from the deployment, and the handler also gets its configs,
 * reporters and events from the shared assets.
 */
#include "scenes/main/Services.h"

#include "scenes/SharedAssets.h"
#include "scenes/screens/AdScreens.h"
#include "scenes/screens/LoadingScreen.h"
#include "sdk/Services.h"
#include "services/ads/AdvertisementHandler.h"
#include "services/analytics/ControllerFirebase.h"
#include "services/publisher/OrvaneLoader.h"
#include "services/push/OneSignalManager.h"

namespace Cascade {
namespace {

void AddAdvertisementHandler(const Sdk::Deployment& deployment) {
    const SharedAssets& shared = Shared();
    auto& handler = SceneObject::Create("AdvertisementHandler").Add<AdvertisementHandler>();
    handler.configs = shared.gameConfigs;
    handler.orvaneAnalyticsReporter = shared.orvaneAnalyticsReporter;
    handler.facebookAnalyticsReporter = shared.facebookAnalyticsReporter;
    handler.onNextLevelLoaded = shared.onNextLevelLoaded;
    handler.onAdvertisementInitStarted = shared.onAdvertisementInitStarted;
    handler.onAdvertisementInitCompleted = shared.onAdvertisementInitCompleted;
    handler.onVantorInitialized = shared.onVantorInitialized;
    handler.onRewardedAdResultCallback = shared.onRewardedAdResultCallback;
    handler.onInterstitialAdResultCallback = shared.onInterstitialAdResultCallback;
    handler.appKey = deployment.mediationKey;
}

void AddPushManager(const Sdk::Deployment& deployment) {
    auto& settings = Assets().Create<OneSignalSettings>("OneSignalSettings");
    settings.isChina = deployment.push.isChina;
    settings.globalId = deployment.push.globalId;
    settings.chinaId = deployment.push.chinaId;
    SceneObject::Create("OneSignalManager").Add<OneSignalManager>().settings = settings;
}

}  // namespace

void AddServices() {
    OrvaneLoader::ApplyHostAnswer();

    // These three survive from the first load.
    if (!AdvertisementHandler::Instance) {
        // The ad handler's `Instance` stands for all three controllers: whatever is added inside
        // this block is made only while no handler exists. The cover, curtain and banner below are
        // added on every call.
        AddAdvertisementHandler(Sdk::Get().deployment);
        SceneObject::Create("ControllerFirebase").Add<ControllerFirebase>();
        AddPushManager(Sdk::Get().deployment);
    }
    AddLoadingCover();
    AddCurtain();
    AddBanner();
}

}  // namespace Cascade
