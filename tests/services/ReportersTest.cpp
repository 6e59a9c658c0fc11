/*
 * Calls the reporters and compares what the outside services were given. Records arrive in one
 * list per service, such as "publisher" or "social"; Take and TakeEvents empty the list they read,
 * so an exact match also shows that nothing else was sent since the last look. StartServices has
 * to come first, as records made before it are dropped with a warning. Level, upgrade and currency
 * numbers come from the stored settings, which the tests fill beforehand.
 */
#include "framework/game/Currency.h"
#include "framework/levels/LevelSystem.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "services/ServicesTest.h"
#include "services/analytics/AdjustAnalyticsReporter.h"
#include "services/analytics/ControllerFirebase.h"
#include "services/analytics/FacebookAnalyticsReporter.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"
#include "services/publisher/Orvane.h"
#include "services/push/OneSignalManager.h"

namespace GameAssets::Scripts {
namespace {

using namespace testing;
using enum VTRewardedAdResult;

using ReportersTest = ServicesTest;

TEST_F(ReportersTest, ParametersFillFourSlotsOfEachKindInTheOrderFirstSet) {
    StartServices();
    // Setting "a" again replaces its value but keeps its first slot. Once four strings are held, a
    // further string is refused, even for "a", which is already there: hence the two warnings. The
    // int and the double have slots of their own.
    Params parameters = Params::New().Set("a", "old").Set("b", "2").Set("a", "1").Set("c", "3").Set("d", "4");
    Orvane::Event("full", 7, parameters.Set("e", "5").Set("a", "too late").Set("n", 6).Set("x", 0.5));

    EXPECT_THAT(TakeEvents(), ElementsAre("full @7 string1:a=1 string2:b=2 string3:c=3 string4:d=4 int1:n=6 "
                                          "double1:x=0.5"));
    EXPECT_EQ(log.Count("You cannot set more than 4 string values for event parameters."), 2);
}

TEST_F(ReportersTest, BeforeTheServicesStartARecordIsDroppedWithAWarning) {
    Orvane::LevelStarted(1);
    Orvane::Transaction("currency", 1, 5, 5, "test");
    EXPECT_EQ(log.Count("not working"), 2);
}

TEST_F(ReportersTest, EveryEventHasItsNameLevelAndSlots) {
    StartServices();
    // Stored levels count from zero, so 29 gives @30 and 11 gives level index 12, while the
    // upgrade levels are reported as they are. All five values differ, so a mix-up would show.
    for (const auto& [key, value] : {std::pair{"virtualLevel", 29},
                                     {"level", 11},
                                     {"COUNT_UPGRADE_LEVEL", 4},
                                     {"INCOME_UPGRADE_LEVEL", 3},
                                     {"DIRECTION_UPGRADE_LEVEL", 2}})
        Settings().SetInt(key, value);
    auto& reporter = Make<OrvaneAnalyticsReporter>();
    reporter.levelSystem = Make<LevelSystem>();
    reporter.upgradeConfigs = Make<UpgradeConfigs>();

    using Reporter = OrvaneAnalyticsReporter;
    const std::string levels = "int1:ballCountLevel=4 int2:incomeLevel=3 int3:directionLevel=2";
    // Lambdas without captures turn into plain function pointers, so each case gets the reporter
    // as an argument. An upgrade button given a number reports a click at that level, as in @4;
    // given an ad result, it reports success, canceled or failed at the current level.
    const std::pair<void (*)(Reporter&), std::string> cases[] = {
        {[](Reporter& r) { r.ReportLevelStart(); }, "level_started @30 int1:level index=12"},
        {[](Reporter& r) { r.ReportLevelSuccess(81); },
         "level_completed @30 int1:totalBallCount=81 int2:level index=12"},
        {[](Reporter& r) { r.ReportLevelFailed(9); }, "level_failed @30 int1:totalBallCount=9"},
        {[](Reporter& r) { r.ReportCountUpgradeButton(4); }, "ballCount_button_clicked @4"},
        {[](Reporter& r) { r.ReportIncomeUpgradeButton(3); }, "income_button_clicked @3"},
        {[](Reporter& r) { r.ReportDirectionUpgradeButton(2); }, "direction_button_clicked @2"},
        {[](Reporter& r) { r.ReportUpgraded(UpgradeType::Count, true); },
         "ballcount_upgraded @30 string1:priceType=cash int1:level=4"},
        {[](Reporter& r) { r.ReportUpgraded(UpgradeType::Income, true); },
         "income_upgraded @30 string1:priceType=cash int1:level=3"},
        {[](Reporter& r) { r.ReportUpgraded(UpgradeType::Direction, false); },
         "direction_upgraded @30 string1:priceType=rw int1:level=2"},
        {[](Reporter& r) { r.ReportCountUpgradeButton(Finished); }, "RW_ballCountUpgradeButton_success @30"},
        {[](Reporter& r) { r.ReportIncomeUpgradeButton(Skipped); },
         "RW_ballIncomeUpgradeButton_canceled @30"},
        {[](Reporter& r) { r.ReportDirectionUpgradeButton(Failed); }, "RW_directionUpgradeButton_failed @30"},
        {[](Reporter& r) { r.ReportRestartButton(Skipped); }, "RW_restartButton_canceled @30"},
        {[](Reporter& r) { r.ReportExtraUpgradeRewarded(Finished, UpgradeType::Count, 3); },
         "RW_extraBallCountUpgrade_success @30 int1:Value=3"},
        {[](Reporter& r) { r.ReportExtraUpgradeRewarded(Failed, UpgradeType::Income, 4); },
         "RW_extraIncomeUpgrade_failed @30 int1:Value=4"},
        {[](Reporter& r) { r.ReportShopButton(); }, "shop_button_clicked @30"},
        {[](Reporter& r) { r.ReportFailPoint(40); }, "level_fail_point @30 int1:percent=40"},
        {[](Reporter& r) { r.ReportFailUpgradeStatus(1.5f); },
         "level_fail_upgradeStatus @30 " + levels + " double1:lastDragDuration=1.5"},
        {[](Reporter& r) { r.ReportCompletedLevelState(60); },
         "completed_level_userState @30 " + levels + " int4:collectedBallCount=60"},
        {[](Reporter& r) { r.ReportBallReleased(0.25f); }, "ball_released @30 double1:duration=0.25"},
        {[](Reporter& r) { r.ReportSkinClaim("西瓜"); }, "skin_claim @30 string1:skinName=西瓜"},
        {[](Reporter& r) { r.ReportInterImpression(); }, "inter_impression @30"},
    };
    for (const auto& [report, expected] : cases) {
        report(reporter);
        EXPECT_THAT(TakeEvents(), ElementsAre(expected));
    }
}

TEST_F(ReportersTest, ATransactionRoundsTheBalanceDown) {
    StartServices();
    // Minus a half must become -1, where cutting off the fraction would give 0. Ten billion does
    // not fit in 32 bits, though a float holds it exactly.
    for (const auto& [balance, expected] : {std::pair{12.9f, "12"}, {-0.5f, "-1"}, {1e10f, "10000000000"}}) {
        Settings().SetFloat("currency", balance);
        auto& reporter = Make<OrvaneAnalyticsReporter>();
        reporter.currency = Make<Currency>();
        reporter.ReportCurrencyTransaction(-5, "shop");
        // Format needs the opening brace doubled to write one, and only the beginning is matched
        // because the record goes on after the level.
        EXPECT_THAT(Take("publisher"),
                    ElementsAre(StartsWith(Format(
                        R"({{"type":"currency","amount":-5,"final_amount":{},"source":"shop","level":1,)",
                        expected))));
    }
}

TEST_F(ReportersTest, OnlyMilestonesReachTheSocialNetworkAndAttribution) {
    StartServices({.attributionTokens = {.Level30Token = "abc123"}});
    auto& social = Make<FacebookAnalyticsReporter>();
    // Of these two levels, 120 makes a record and 25 does not.
    social.ReportLevelCompleted(25);
    social.ReportLevelCompleted(120);
    EXPECT_THAT(Take("social"), ElementsAre(R"({"name":"完成关卡 120 ","parameters":{"Level":120}})"));

    // A mark of 0 means that nothing is reported, in which case `expected` is built with zero
    // copies. The edges are uneven: 12 and 19 minutes give nothing, 20 reports 15, and 21 reports
    // 20.
    const std::pair<int, int> marks[] = {{4, 0},  {5, 5},   {9, 5},   {12, 0}, {15, 10},
                                         {19, 0}, {20, 15}, {21, 20}, {60, 0}, {90, 20}};
    for (const auto& [minutes, mark] : marks) {
        social.ReportTimeSpentInApp(host.now - std::chrono::minutes(minutes));
        const std::vector<std::string> expected(mark ? 1 : 0,
                                                Format(R"({{"name":"Time Spent in App {}"}})", mark));
        EXPECT_EQ(Take("social"), expected) << minutes;
    }

    Make<AdjustAnalyticsReporter>().Raise30LevelCompleted();
    EXPECT_THAT(Take("attribution"), ElementsAre(R"({"token":"abc123"})"));
}

TEST_F(ReportersTest, AnImpressionIsLoggedUnderBothNamesUnlessItLacksARevenue) {
    StartServices();
    // The second controller must not log impressions again: the impression with a revenue gives
    // two records, one per name, not four. The one without a revenue gives none.
    Spawn<ControllerFirebase>();
    Spawn<ControllerFirebase>();
    RunFrames(1);
    Sdk::Get().ads.onImpression.Emit({"net", "unit", "instance", std::nullopt, "exact"});
    Sdk::Get().ads.onImpression.Emit({"net", "unit", "instance", 0.25, "exact"});

    const std::string parameters =
        R"("parameters":{"ad_platform":"placeholder","ad_source":"net","ad_unit_name":"unit",)"
        R"("ad_format":"instance","value":0.25,"currency":"USD","precision":"exact"}})";
    EXPECT_THAT(Take("analytics"), ElementsAre(R"({"name":"ad_impression",)" + parameters,
                                               R"({"name":"custom_ad_impression",)" + parameters));
}

TEST_F(ReportersTest, PushStartsWithItsRegionsIdAndReportsATappedNotification) {
    StartServices();
    auto& settings = Make<OneSignalSettings>();
    settings.isChina = true;
    settings.chinaId = "china";
    EXPECT_FALSE(OneSignalManager::IsInitialized());
    // The settings go in during the spawn because push starts there: it is already initialized
    // with no frame run. As `isChina` is set, the app id is `chinaId`.
    Spawn<OneSignalManager>([&](OneSignalManager& manager) { manager.settings = settings; });
    EXPECT_TRUE(OneSignalManager::IsInitialized());
    EXPECT_EQ(Sdk::Get().push.GetOptions().appId, "china");

    // The subtitle is left out, yet its slot is still sent with an empty value; TakeEvents skips a
    // slot just when its key is empty.
    Sdk::Get().push.onNotificationOpened.Emit({.title = "Hi", .body = "Come back"});
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(
            "push_notification_tapped @1 string1:header=Hi string2:subtitle= string3:text=Come back"));
}

}  // namespace
}  // namespace GameAssets::Scripts
