/*
 * Switches on analytics collection and forwards the ad service's impressions to it. `Awake` sets
 * up both, and only for the instance that stays.
 */
#include "services/analytics/ControllerFirebase.h"

#include "framework/variables/Persistent.h"
#include "sdk/Services.h"

namespace GameAssets::Scripts::Vantor {

void ControllerFirebase::Awake() {
    if (!BecomePersistent(*this, Instance))
        return;
    // Missing dependencies only add an error to the log; collection is switched on either way.
    Sdk::Get().mobileAnalytics.CheckDependencies(*this, [](std::string_view missing) {
        Sdk::Get().mobileAnalytics.SetCollectionEnabled(true);
        if (!missing.empty())
            Log::Error(Format("Could not resolve all of the analytics service's dependencies: {}", missing));
    });
    Sdk::Get().ads.onImpression.Subscribe(
        *this, [this](const Sdk::Impression& impression) { OnImpressionTrackedEvent(impression); });
}

void ControllerFirebase::OnImpressionTrackedEvent(const Sdk::Impression& impressionData) {
    // The record below dereferences the revenue, so it must be present; a revenue of zero passes
    // and is reported.
    if (!impressionData.revenue) {
        Log::Warning("An ad impression came without its revenue, and is not reported");
        return;
    }
    const Sdk::Record parameters{{"ad_platform", std::string(Sdk::AdMediation::PlatformName)},
                                 {"ad_source", impressionData.network},
                                 {"ad_unit_name", impressionData.adUnit},
                                 {"ad_format", impressionData.instanceName},
                                 {"value", *impressionData.revenue},
                                 {"currency", "USD"},
                                 {"precision", impressionData.precision}};
    // Each impression is logged under two names with the same values, so adding both up would
    // count its revenue twice.
    for (const char* name : {"ad_impression", "custom_ad_impression"})
        Sdk::Get().mobileAnalytics.LogEvent(name, parameters);
}

}  // namespace GameAssets::Scripts::Vantor
