/*
 * Runs an AdvertisementHandler in an otherwise empty world and checks what it shows, reports and
 * stores for each ad. Tests typically launch the services in some AdMode, move time with RunFor
 * for frames or `host.now` for the clock, and ask the handler for an ad. Rewarded and interstitial
 * results land in one `results` list, which ResultsAfter empties after closing the ad. Take and
 * TakeEvents also empty what they return, so the order of the checks matters.
 */
#include "framework/game/GameConfigs.h"
#include "services/ServicesTest.h"
#include "services/ads/AdRequest.h"
#include "services/ads/BannerBackground.h"
#include "services/ads/LoadingCover.h"
#include "services/analytics/FacebookAnalyticsReporter.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"

namespace GameAssets::Scripts {
namespace {

using testing::AllOf, testing::Contains, testing::HasSubstr;
using namespace std::chrono_literals;
using enum VTRewardedAdResult;
using Sdk::AdMode;

constexpr const char* ClockKey = "lastInterstitialUsedTime";
constexpr const char* NotInitialized = "VTAdvertisementManager is not initialized properly!";

struct Cover : LoadingCover {
    void Show() override { isUp = true; }
    void Hide() override { isUp = false; }

    bool isUp = false;
};

class AdvertisementHandlerTest : public ServicesTest {
protected:
    void Launch(Sdk::Deployment deployment = {}) {
        StartServices(std::move(deployment));
        cover = Spawn<Cover>();
        handler = Spawn<AdvertisementHandler>([](AdvertisementHandler& made) {
            made.configs = Make<GameConfigs>();
            made.orvaneAnalyticsReporter = Make<OrvaneAnalyticsReporter>();
            made.facebookAnalyticsReporter = Make<FacebookAnalyticsReporter>();
            for (auto* signal : {&made.onNextLevelLoaded, &made.onAdvertisementInitStarted,
                                 &made.onAdvertisementInitCompleted, &made.onVantorInitialized})
                *signal = Make<VoidGameEvent>();
            for (auto* event : {&made.onRewardedAdResultCallback, &made.onInterstitialAdResultCallback})
                *event = Make<AdResultGameEvent>();
        });
        handler->onVantorInitialized->Subscribe(owner, [this] { ++readyCount; });
        for (const auto& event :
             {handler->onRewardedAdResultCallback, handler->onInterstitialAdResultCallback})
            event->Subscribe(owner, [this](VTRewardedAdResult result) { results.push_back(result); });
    }

    /// With the ads started, on the second level, where interstitials begin.
    void LaunchReady(AdMode mode = AdMode::Local) {
        // Levels are stored from zero: 1 here is the level that events report as @2.
        Settings().SetInt("virtualLevel", 1);
        Launch({.ads = mode});
        RunFor(1.1f);
    }

    /// Closes whatever ad comes up after that long, and gives the results since the last call.
    std::vector<VTRewardedAdResult> ResultsAfter(float seconds = 0.1f) {
        RunFor(seconds);
        Sdk::Get().ads.Close();
        RunFrames(1);
        return std::exchange(results, {});
    }

    Ref<Cover> cover;
    Ref<AdvertisementHandler> handler;
    int readyCount = 0;
    std::vector<VTRewardedAdResult> results;
};

TEST_F(AdvertisementHandlerTest, TheCoverLiftsASecondAfterTheAdsStartAndEachLaterLevelIsToldAgain) {
    Launch();
    handler->onNextLevelLoaded->Raise();
    // The two waits end at 0.95 and 1.10 seconds, either side of the second for which the cover
    // stays up.
    RunFor(0.95f);
    EXPECT_TRUE(cover->isUp);
    EXPECT_EQ(readyCount, 0);

    RunFor(0.15f);
    EXPECT_FALSE(cover->isUp);
    EXPECT_TRUE(Sdk::Get().ads.IsBannerShowing());
    // Runs on past the five-second timeout, which must not report ready again once the ads have
    // started.
    RunFor(10);
    EXPECT_EQ(readyCount, 1);

    // A second handler must be gone within a frame, leaving the first to answer the next level.
    Spawn<AdvertisementHandler>();
    RunFrames(1);
    EXPECT_THAT(FindAll<AdvertisementHandler>(), ElementsAre(handler));
    handler->onNextLevelLoaded->Raise();
    EXPECT_EQ(readyCount, 2);
}

TEST_F(AdvertisementHandlerTest, TheTimeoutStandsInForLateAdsWhichThenReportReadyAgain) {
    // 4.9 and 5.1 seconds bracket the timeout of five. By 8.2 seconds the ads themselves have
    // arrived, so `readyCount` is 2: once for the timeout, once for the ads.
    Launch({.ads = AdMode::Late});
    RunFor(4.9f);
    EXPECT_TRUE(cover->isUp);
    RunFor(0.2f);
    EXPECT_FALSE(cover->isUp);
    // Asking this early logs the complaint, so the question has to stay ahead of the count below.
    EXPECT_FALSE(handler->IsRewardedVideoAvailable());
    EXPECT_EQ(log.Count(NotInitialized), 2);  // The banner, and the question above.

    RunFor(3.1f);
    EXPECT_EQ(readyCount, 2);
    EXPECT_TRUE(handler->IsRewardedVideoAvailable());
    EXPECT_TRUE(Sdk::Get().ads.IsBannerShowing());
}

TEST_F(AdvertisementHandlerTest, TheCoverLiftsAndTheAdsAreDeclaredReadyEvenIfAListenerFails) {
    Launch();
    // This listener throws when ready is reported, which must not keep the cover up or hold back
    // the completed event.
    handler->onVantorInitialized->Subscribe(owner, [] { throw std::runtime_error("no"); });
    int completed = 0;
    handler->onAdvertisementInitCompleted->Subscribe(owner, [&] { ++completed; });
    RunFor(1.1f);
    expectedFaults = 1;
    EXPECT_FALSE(cover->isUp);
    EXPECT_EQ(completed, 1);
}

TEST_F(AdvertisementHandlerTest, TheRemoteSwitchKeepsTheBannerAway) {
    SetRemote("banner_enabled", "false");
    LaunchReady();
    EXPECT_FALSE(Sdk::Get().ads.IsBannerShowing());
}

TEST_F(AdvertisementHandlerTest, AVideoPausesTheGameAndPaysOnlyWhenWatchedToTheEnd) {
    LaunchReady();
    handler->ShowRewarded();
    // A video closed after 2.9 seconds is Skipped, and one closed after 3.1 is Finished.
    EXPECT_THAT(ResultsAfter(2.9f), ElementsAre(Skipped));
    // Even a skipped video restarts the interstitial clock. With no time stored, the last use is
    // taken as 60 seconds ago, which would leave an interstitial usable.
    EXPECT_FALSE(handler->SuccessInterstitialUsable());

    for (int i = 0; i < 5; ++i) {
        handler->ShowRewarded();
        RunFrames(1);
        EXPECT_TRUE(Time::IsPaused());
        EXPECT_THAT(ResultsAfter(3.1f), ElementsAre(Finished));
        EXPECT_FALSE(Time::IsPaused());
    }
    // The skipped video is not in the tally, and the fourth finished one goes unreported.
    EXPECT_THAT(Take("social"),
                ElementsAre(HasSubstr("Watched 1 Rewarded"), HasSubstr("Watched 2 Rewarded"),
                            HasSubstr("Watched 3 Rewarded"), HasSubstr("Watched 5 Rewarded")));
}

TEST_F(AdvertisementHandlerTest, AnAdThatFailsToShowSaysSoButNotInsideTheCall) {
    LaunchReady(AdMode::Failing);
    handler->ShowRewarded();
    // The call returns before any result is raised; Failed arrives while later frames run.
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(ResultsAfter(), ElementsAre(Failed));
    EXPECT_FALSE(Settings().Has(ClockKey));

    handler->ShowSuccessInterstitial();
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(ResultsAfter(), ElementsAre(Failed));
    EXPECT_EQ(handler->TotalWatchedInterstitialCount(), 0);
    EXPECT_TRUE(handler->IsInterstitialReady());
}

TEST_F(AdvertisementHandlerTest, OnTheFirstLevelOnlyARestartShowsAnInterstitial) {
    LaunchReady();
    Settings().SetInt("virtualLevel", 0);
    handler->ShowSuccessInterstitial();
    handler->ShowFailInterstitial();
    EXPECT_THAT(ResultsAfter(), ElementsAre(Skipped, Skipped));
    EXPECT_FALSE(Settings().Has(ClockKey));

    handler->ShowRestartInterstitial();
    // One interstitial that is shown raises Finished twice, whereas a skipped request raises a
    // single Skipped.
    EXPECT_THAT(ResultsAfter(), ElementsAre(Finished, Finished));
    // A restart is exempt from the level rule but not from the interval, and none of the three
    // skips here is reported.
    handler->ShowRestartInterstitial();
    EXPECT_THAT(ResultsAfter(), ElementsAre(Skipped));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AdvertisementHandlerTest, AnInterstitialIsDueOnlyAfterMoreThanItsOwnInterval) {
    SetRemote("fail_interstitial_interval", "45");
    LaunchReady();
    handler->UpdateLastInterstitialUsedTime();
    // Exactly 30 seconds is not enough for a success interstitial, whose interval is 30; a
    // millisecond more is. The fail one needs 45 and is skipped at 30.001. The three calls
    // therefore give Skipped, Skipped, then Finished twice.
    host.now += 30s;
    handler->ShowSuccessInterstitial();
    host.now += 1ms;
    handler->ShowFailInterstitial();
    handler->ShowSuccessInterstitial();

    EXPECT_THAT(ResultsAfter(), ElementsAre(Skipped, Skipped, Finished, Finished));
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(
            "ad_not_shown @2 double1:duration_since_last_ad=30 double2:interstitial_interval=30",
            "ad_not_shown @2 double1:duration_since_last_ad=30.001 double2:interstitial_interval=45"));

    // The interstitial above was the first watched, and these are the second and third, each 46
    // seconds on and so past the interval of 45. The check at the top shows that the first two go
    // unreported.
    for (int i = 0; i < 2; ++i) {
        EXPECT_THAT(Take("social"), IsEmpty());
        host.now += 46s;
        handler->ShowFailInterstitial();
        ResultsAfter();
    }
    EXPECT_THAT(Take("social"), ElementsAre(HasSubstr("Watched 3 Fullscreen")));
}

TEST_F(AdvertisementHandlerTest, TheClockIsStoredPackedAndUnreadableTextCountsAsAbsent) {
    LaunchReady();
    host.now = std::chrono::sys_days(2024y / 1 / 1);
    handler->UpdateLastInterstitialUsedTime();
    // 1 January 2024 is 738885 days after 1 January of year 1. At 864000000000 ticks of 100
    // nanoseconds a day, that makes the number on the right.
    EXPECT_EQ(Settings().GetString(ClockKey), "-8584975396854775808");  // 638396640000000000 - 2^63.
    EXPECT_EQ(handler->GetLastInterstitialUsedTime(), host.now);

    // Empty, not a number, a fraction, and beyond 64 bits: each gives 60 seconds ago, so a success
    // interstitial is due.
    for (const char* text : {"", "yesterday", "12.5", "99999999999999999999"}) {
        Settings().SetString(ClockKey, text);
        EXPECT_EQ(handler->GetLastInterstitialUsedTime(), host.now - 60s) << text;
    }
    Settings().SetString(ClockKey, "0");
    EXPECT_TRUE(handler->SuccessInterstitialUsable());
}

TEST_F(AdvertisementHandlerTest, ARequestHearsOneResultAndReportsAMissingAd) {
    LaunchReady();
    AdRequest request;
    int callbacks = 0;
    // The shown interstitial raises Finished twice, but the request must run its callback just
    // once.
    request.ShowInterstitialThen(owner, &AdvertisementHandler::ShowFailInterstitial, [&] { ++callbacks; });
    EXPECT_TRUE(request.IsPending());
    ResultsAfter();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(request.IsPending());

    Sdk::Get().ads.SetMode(AdMode::Empty);
    EXPECT_FALSE(request.ShowRewarded(owner, [&](auto) { ++callbacks; }));
    request.ShowInterstitialThen(owner, &AdvertisementHandler::ShowFailInterstitial, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
    EXPECT_THAT(TakeEvents(), ElementsAre("ad_is_not_ready @2 string1:type=rewarded",
                                          "ad_is_not_ready @2 string1:type=interstitial"));
}

TEST_F(AdvertisementHandlerTest, TheManagerRetriesOnThePublishersScheduleAndReportsWhenAskedTo) {
    Launch({.ads = AdMode::Empty, .adConfig = {.retryPeriods = {2, 10}, .logsCallbacks = true}});
    const std::string noVideo =
        "ads_sdk_OnLoadFailedEvent @-1 string1:adUnitId=rewarded string2:error=no fill";
    // The first load fails near the start and again 2 seconds later. The next try is 10 seconds
    // after that, so 11 seconds hold exactly two failures.
    RunFor(11);
    EXPECT_THAT(TakeEvents(), AllOf(Contains(noVideo).Times(2), Contains("ads_sdk_Vantor_loadBanner @-1")));

    Sdk::Get().ads.SetMode(AdMode::Local);
    RunFor(3);
    EXPECT_TRUE(Sdk::Get().ads.IsBannerShowing());
    handler->ShowRewarded();
    handler->ShowInterstitial();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ads_sdk_Vantor_showRewardedVideo @-1", "ads_sdk_Vantor_showInterstitial @-1"));
}

TEST_F(AdvertisementHandlerTest, LosingTheFocusReportsTheTimeSpent) {
    LaunchReady();
    // Seven minutes reports the mark of 5, and does so once: regaining the focus adds no second
    // report.
    host.now += 7min;
    host.Send(FocusEvent{false});
    host.Send(FocusEvent{true});
    RunFrames(1);
    EXPECT_THAT(Take("social"), ElementsAre(HasSubstr("Time Spent in App 5")));
}

TEST_F(AdvertisementHandlerTest, TheBannerHeightFollowsTheDensityWithHalvesToEven) {
    // 62 at 160 dots per inch scales to 162.75 at 420, giving 163, and to 46.5 at 120, which goes
    // to the even 46, not 47.
    for (const auto& [density, height] : {std::pair{160, 62}, {420, 163}, {120, 46}}) {
        host.screen.dotsPerInch = static_cast<float>(density);
        EXPECT_EQ(BannerBackground::CalculateBannerHeightAndroid(), height);
    }
}

}  // namespace
}  // namespace GameAssets::Scripts
