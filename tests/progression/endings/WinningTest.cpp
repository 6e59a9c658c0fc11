/*
 * Plays a level to its win and checks what the success screen pays, unlocks and leads to. The
 * parameterised tests repeat one course for different fates of an ad and choose the expected
 * events, balance and ownership by that fate. Remote values and the ad mode are put into the
 * options before Begin starts the game. From there control runs through PlayUntil,
 * ReachSuccessScreen, a press and WaitForLevel.
 */
#include "engine/ui/UiSystem.h"
#include "run/GameStatusHandler.h"
#include "support/EndingsTest.h"

namespace Cascade {
namespace {

using testing::Contains;
using testing::ElementsAre;

using Winning = EndingsTest;
class WinningByAd : public EndingsByAdTest {};
INSTANTIATE_TEST_SUITE_P(, WinningByAd, EveryAdFate, NameOfFate);

int CollectedAmount() {
    return static_cast<int>(GameStatusHandler::Instance->GetCollectedCurrency());
}

TEST_P(WinningByAd, TheBonusIsPaidOnlyForAWholeVideo) {
    options.deployment.remote["android_extra_currency_request_value"] = "7";
    Begin();
    PlayUntil(RunState::Won);
    ReachSuccessScreen();
    // The multiplier is the remote value, so 30 collected would offer 210. Bonus and balance are
    // both read before the press, since a paid claim changes the balance.
    const int bonus = 7 * CollectedAmount();
    const float before = Balance();
    ASSERT_GT(bonus, 0);
    EXPECT_THAT(Ui().VisibleTexts(), testing::IsSupersetOf<std::string>({"7X", std::to_string(bonus)}));

    PressForAd("success.claim", GetParam());
    const std::vector<Json> events = TakeEvents();
    // A watched video adds the currency event and the level report to the ad's own report. The
    // button's name in that report keeps its 5X even though the multiplier is 7 here.
    ASSERT_THAT(events, testing::SizeIs(GetParam() == AdFate::Watched ? 3 : 1));
    EXPECT_EQ(events[0]["type"].As<std::string>(), ReportOf("claim5XButton", GetParam()));

    if (GetParam() == AdFate::Watched) {
        EXPECT_EQ(events[1]["source"].As<std::string>(), "bonus_currency_claimed");
        EXPECT_EQ(events[1]["amount"].As<int>(), bonus);
        EXPECT_EQ(events[2]["type"].As<std::string>(), "completed_level_userState");
        game->Press("success.claim");
        // The wait is expected to run out: a second claim may neither open another ad nor move the
        // level on at once.
        EXPECT_FALSE(game->WaitUntil([&] { return game->CanPress("ad.close") || ShownLevel() != 2; }, 1.7f));
    } else if (GetParam() == AdFate::NoneReady) {
        // Without a ready ad the screen stays open until it is closed by hand. The remaining fates
        // go on to the next level without a further press.
        Press("success.close");
    }
    WaitForLevel();
    EXPECT_EQ(ShownLevel(), 3);
    EXPECT_FLOAT_EQ(Balance(), GetParam() == AdFate::Watched ? before + bonus : before);
}

TEST_P(WinningByAd, ClosingLeadsToTheNextLevelWhateverTheInterstitialDoes) {
    Begin();
    PlayUntil(RunState::Won);
    ReachSuccessScreen();
    const float before = Balance();
    game->Wait(2.8f);
    // The close button is held back at first, and after 2.8 seconds it still takes no press.
    EXPECT_FALSE(game->CanPress("success.close"));

    PressForAd("success.close", GetParam());
    WaitForLevel();
    std::vector<std::string> expected{"currency", "completed_level_userState"};
    if (GetParam() == AdFate::NoneReady)
        expected.push_back("ad_is_not_ready");
    EXPECT_EQ(TakeEventNames(), expected);
    EXPECT_EQ(ShownLevel(), 3);
    EXPECT_EQ(Balance(), before);
}

TEST_P(WinningByAd, TheUnlockedSkinIsOwnedOnlyForAWholeVideoAndTheSuccessScreenFollows) {
    options.deployment.remote["android_skin_reward_levels"] = "20-1";
    Begin();
    PlayUntil(RunState::Won);
    const SkinValue& reward = Shared().skinContainer->At(1);
    EXPECT_TRUE(Shows(reward.SkinName() + "<size=60>球</size>"));
    EXPECT_TRUE(Shows("效果</size></color>" + reward.BonusText()));

    PressForAd("skinReward.claim", GetParam());
    const bool isWatched = GetParam() == AdFate::Watched;
    std::vector<std::string> expected{ReportOf("ballSkinButton", GetParam())};
    if (isWatched)
        expected.push_back("skin_claim");
    EXPECT_EQ(TakeEventNames(), expected);
    // The win lifts the lock whatever the ad does, while ownership and selection depend on the
    // whole video. The reference reads the live entry, so it shows the state after the press.
    EXPECT_FALSE(reward.IsLock());
    EXPECT_EQ(reward.IsPurchased(), isWatched);
    EXPECT_EQ(Shared().skinContainer->GetCurrentSkinIndex(), isWatched ? 1 : 0);

    ReachSuccessScreen();
    game->Wait(1.1f);
    EXPECT_TRUE(Shows("<size=75>100%"));
    EXPECT_FALSE(Shows("效果"));
}

TEST_F(Winning, TwoTapsInOneFrameLeaveOnlyOneLevelBehind) {
    options.deployment.ads = Sdk::AdMode::Empty;
    options.deployment.remote["android_skin_reward_levels"] = "20-4";
    Begin();
    PlayUntil(RunState::Won);
    ReachSuccessScreen();
    WaitFor("success.close");
    EXPECT_TRUE(Shows("<size=75>25%"));

    const auto controls = Ui().ReachableControls();
    const Vec2 point = std::ranges::find(controls, "success.close", &ReachableControl::name)->center;
    // All four finger events are queued before the single frame runs, so the second tap arrives
    // before the first can have closed the screen. Handling both would skip to level 4 or report
    // the currency twice.
    for (int tap = 0; tap < 2; ++tap)
        for (const auto phase : {FingerEvent::Phase::Down, FingerEvent::Phase::Up})
            game->host.Send(FingerEvent{phase, point});
    game->RunFrame();
    WaitForLevel();
    EXPECT_EQ(ShownLevel(), 3);
    EXPECT_THAT(TakeEventNames(), Contains("currency").Times(1));
}

TEST_F(Winning, TheRatePopupComesOnceOverTheSuccessScreenFromItsLevelOn) {
    options.deployment.remote["level_required_to_show_rate"] = "2";
    options.deployment.remote["android_skin_reward_levels"] = "20-9";
    options.deployment.ads = Sdk::AdMode::Empty;
    options.deployment.storeUrl = "https://example.com/cascade";
    Begin();
    // The three wins are at levels 2, 3 and 4. The popup is due at the second, and having been
    // accepted there it stays away at the third.
    for (const bool isAsked : {false, true, false}) {
        PlayUntil(RunState::Won);
        ReachSuccessScreen();
        ASSERT_EQ(game->CanPress("rate.later"), isAsked) << ShownLevel();
        if (isAsked)
            Press("rate.accept");
        Press("success.close");
        WaitForLevel();
    }
    EXPECT_THAT(game->host.openedUrls, ElementsAre("https://example.com/cascade"));
}

}  // namespace
}  // namespace Cascade
