/*
 * Sends an attribution event for each level milestone through `Track`, and drops one reached
 * before the SDK has started.
 */
#include "services/analytics/AdjustAnalyticsReporter.h"

#include "sdk/Services.h"

namespace GameAssets::Scripts::Analytics {
namespace {

using Tokens = Sdk::Deployment::AttributionTokens;

// Takes a pointer to member instead of the token, so that the deployment is read only after the
// check that the SDK has started.
void Track(std::string Tokens::*milestone) {
    if (Sdk::IsStarted())
        Sdk::Get().attribution.Track(Sdk::Get().deployment.attributionTokens.*milestone);
}

}  // namespace

void AdjustAnalyticsReporter::Raise10LevelCompleted() {
    Track(&Tokens::Level10Token);
}

void AdjustAnalyticsReporter::Raise20LevelCompleted() {
    Track(&Tokens::Level20Token);
}

void AdjustAnalyticsReporter::Raise30LevelCompleted() {
    Track(&Tokens::Level30Token);
}

void AdjustAnalyticsReporter::Raise40LevelCompleted() {
    Track(&Tokens::Level40Token);
}

}  // namespace GameAssets::Scripts::Analytics
