#include "services/analytics/AdjustAnalyticsReporter.h"

#include "sdk/Services.h"

namespace GameAssets::Scripts::Analytics {
namespace {

using Tokens = Sdk::Deployment::AttributionTokens;

void Track(std::string Tokens::*milestone) {
    if (Sdk::IsStarted())
        Sdk::Get().attribution.Track(Sdk::Get().deployment.attributionTokens.*milestone);
}

}  // namespace

void AdjustAnalyticsReporter::Raise10LevelCompleted() {
    Track(&Tokens::level10);
}

void AdjustAnalyticsReporter::Raise20LevelCompleted() {
    Track(&Tokens::level20);
}

void AdjustAnalyticsReporter::Raise30LevelCompleted() {
    Track(&Tokens::level30);
}

void AdjustAnalyticsReporter::Raise40LevelCompleted() {
    Track(&Tokens::level40);
}

}  // namespace GameAssets::Scripts::Analytics
