/*
 * Logs app events to the social network at fixed milestones of levels, watched ads and minutes. It
 * keeps no counts of its own, and logs nothing between milestones or before the SDK has started.
 */
#include "services/analytics/FacebookAnalyticsReporter.h"

#include "sdk/Services.h"
#include "services/ads/AdvertisementHandler.h"

namespace GameAssets::Scripts::Analytics {
namespace {

void LogAppEvent(const std::string& name, const Sdk::Record& parameters = {}) {
    if (Sdk::IsStarted())
        Sdk::Get().socialNetwork.LogAppEvent(name, parameters);
}

bool IsOneOf(int value, std::initializer_list<int> milestones) {
    return std::ranges::find(milestones, value) != milestones.end();
}

/// The marks are uneven, but the dashboards that read them are built on exactly these.
std::optional<int> MinuteMark(std::int64_t minuteOfHour) {
    // 7 gives 5, 15 gives 10, 20 gives 15 and 45 gives 20, while 3, 12 and 17 give none.
    if (minuteOfHour >= 5 && minuteOfHour <= 9)
        return 5;
    if (minuteOfHour == 15)
        return 10;
    if (minuteOfHour == 20)
        return 15;
    if (minuteOfHour > 20)
        return 20;
    return std::nullopt;
}

}  // namespace

void FacebookAnalyticsReporter::ReportLevelCompleted(int levelIndex) {
    if (IsOneOf(levelIndex, {5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 150}))
        LogAppEvent(Format("完成关卡 {0} ", levelIndex), {{"Level", levelIndex}});
}

void FacebookAnalyticsReporter::ReportAdsStatus(bool isRewarded) {
    const AdvertisementHandler& handler = *AdvertisementHandler::Instance;
    const int videos = handler.TotalWatchedRewardedCount();
    const int interstitials = handler.TotalWatchedInterstitialCount();
    // The handler raises its total before it calls this, so the first video is seen as 1; a fourth
    // matches no milestone and logs nothing.
    if (isRewarded && IsOneOf(videos, {1, 2, 3, 5, 10, 15, 20, 25}))
        LogAppEvent(Format("Watched {0} Rewarded", videos));
    else if (!isRewarded && IsOneOf(interstitials, {3, 5, 7, 10}))
        LogAppEvent(Format("Watched {0} Fullscreen", interstitials));
}

void FacebookAnalyticsReporter::ReportTimeSpentInApp(std::chrono::system_clock::time_point sessionStartTime) {
    const auto spent = std::chrono::duration_cast<std::chrono::minutes>(Time::Now() - sessionStartTime);
    // Whole minutes past the hour decide: 67 minutes leave 7 and give mark 5, while 60 leave 0 and
    // give none.
    if (const std::optional<int> mark = MinuteMark(spent.count() % 60))
        LogAppEvent(Format("Time Spent in App {0}", *mark));
}

}  // namespace GameAssets::Scripts::Analytics
