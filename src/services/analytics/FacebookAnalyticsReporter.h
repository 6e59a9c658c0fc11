#pragma once

#include "framework/Prelude.h"

#include <chrono>

namespace GameAssets::Scripts::Analytics {

/// Tells the social network of milestones. Each operation decides for itself whether it has reached one.
class FacebookAnalyticsReporter : public Asset {
public:
    /// `levelIndex` is the number that the player saw.
    void ReportLevelCompleted(int levelIndex);
    /// After the ad handler has counted the ad.
    void ReportAdsStatus(bool isRewarded);
    void ReportTimeSpentInApp(std::chrono::system_clock::time_point sessionStartTime);
};

}  // namespace GameAssets::Scripts::Analytics
