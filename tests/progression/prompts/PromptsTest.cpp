/*
 * Checks which prompt a level opens with: the touch hint, the hand that forces an upgrade, or the
 * popup that offers a free one. LaunchWith starts the game at a level with a given balance, and
 * GoTo changes level within the same run, so limits per run and limits for life can be told apart.
 * Settings carry over between launches, and several tests launch twice for that reason.
 */
#include "progression/prompts/UIEventHandler.h"
#include "support/UpgradesTest.h"

namespace Cascade {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class PromptsTest : public UpgradesTest {
protected:
    /// Whatever prompts are on the screen, run together.
    std::string Prompt() const {
        // Recognises the prompts by their visible texts. Joining the names means that a comparison
        // with one of them also proves the others absent, and an empty string means no prompt.
        return std::string(Shows("点击升级") ? "hand" : "") + (Shows("免费领取") ? "popup" : "") +
               (Shows(Hint) ? "hint" : "");
    }

    std::vector<int> LevelsThatShow(std::string_view prompt, int lastLevel) {
        std::vector<int> levels;
        for (int level = 3; level <= lastLevel; ++level) {
            GoTo(level);
            if (Prompt() == prompt)
                levels.push_back(level);
            // The win is signalled by hand, as the level is not played; GoTo then opens the next
            // one.
            Find<UIEventHandler>()->onWon.Invoke();
        }
        return levels;
    }

    // The three upgrades start at level 1, so a fresh game gives 3 - 3 = 0.
    static int LevelsGained() { return Levels()[0] + Levels()[1] + Levels()[2] - 3; }
};

TEST_F(PromptsTest, TheHintShowsUntilTheFirstTouch) {
    LaunchWith(1, 0);
    EXPECT_EQ(Prompt(), "hint");
    TouchTheRoad();
    EXPECT_EQ(Prompt(), "");
}

TEST_F(PromptsTest, OnlyTheFirstStartEverIsAFirstLogin) {
    std::string logins;
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        // The handler is looked up inside this callback because it does not exist at launch, and
        // the login events must be subscribed to before it raises them.
        Shared().onAdvertisementInitStarted->Subscribe(owner, [&] {
            Find<UIEventHandler>()->onFirstLogin.Add(owner, [&] { logins += "first "; });
            Find<UIEventHandler>()->onNotFirstLogin.Add(owner, [&] { logins += "again "; });
        });
        WaitForLevel();
    }
    EXPECT_EQ(logins, "first again ");
}

TEST_F(PromptsTest, TheTutorialGrantsTheWholePriceAndWaitsForItsButtonOnce) {
    LaunchWith(2, 2);
    EXPECT_EQ(Prompt(), "hand");
    // The grant is the full price of 5 on top of the 2 already there, not just the missing 3. The
    // purchase below therefore leaves 2 again.
    EXPECT_EQ(Balance(), 7);

    // While the hand is up, neither the road nor another upgrade may react.
    TouchTheRoad();
    Press("upgrade.income");
    EXPECT_EQ(game->Run(), RunState::Waiting);
    EXPECT_EQ(Prompt(), "hand");

    Press("upgrade.count");
    EXPECT_THAT(Levels(), ElementsAre(2, 1, 1));
    EXPECT_EQ(Balance(), 2);
    EXPECT_EQ(Prompt(), "hint");
    // The tutorial does not use up any of the forced upgrades.
    EXPECT_EQ(Settings().GetInt("force_upgrade_used_count"), 0);

    GoTo(2);
    EXPECT_EQ(Prompt(), "hint");
}

TEST_F(PromptsTest, AForcedUpgradeIsOneThatThePlayerCanAffordAndUnlocksTheRestAfterwards) {
    remote["directionUpgrade_enabled"] = "true";
    // At level 9 count and income cost more than the balance of 6, so direction is the only
    // upgrade that can be forced.
    stored = {{"COUNT_UPGRADE_LEVEL", 9}, {"INCOME_UPGRADE_LEVEL", 9}};
    LaunchWith(6, 6);
    EXPECT_EQ(log.Count("shown count force upgrade: 1"), 1);

    // Now all three are affordable, so the unchanged 9 and 9 show that the first two buttons were
    // blocked and not merely too dear.
    Shared().currency->SetCurrency(1000);
    for (const char* button : {"upgrade.count", "upgrade.income", "upgrade.direction"})
        Press(button);
    EXPECT_THAT(Levels(), ElementsAre(9, 9, 2));
    Press("upgrade.income");
    EXPECT_THAT(Levels(), ElementsAre(9, 10, 2));

    Shared().currency->SetCurrency(1000);
    // The purchase was made at level 6, and 6 + 6 = 12.
    EXPECT_THAT(LevelsThatShow("hand", 12), ElementsAre(12)) << "six levels after the purchase";
}

TEST_F(PromptsTest, ForcedUpgradesYieldToThePopupAndAreLimitedByRunAndForLife) {
    remote["force_upgrade_show_limit"] = "7";
    LaunchWith(1, 100);
    // Level 10 is missing because the popup takes it. The run ends its share after five, so 12 and
    // 13 stay free, and the second run gets the two that remain of seven.
    EXPECT_THAT(LevelsThatShow("hand", 13), ElementsAre(6, 7, 8, 9, 11));
    LaunchWith(1, 100);
    EXPECT_THAT(LevelsThatShow("hand", 9), ElementsAre(6, 7));
}

TEST_F(PromptsTest, PopupsAreSpacedAndLimitedByRunAndForLife) {
    remote = {{"show_upgradeRewardPopup_per_level", "3"},
              {"reward_popup_session_limit", "2"},
              {"reward_upgrade_show_limit", "3"}};
    LaunchWith(1, 0);
    // Level 9 would be next by the spacing of 3, but the run's limit of two is spent. The second
    // launch then has one popup left of the three for life, which level 3 uses.
    EXPECT_THAT(LevelsThatShow("popup", 9), ElementsAre(3, 6));
    LaunchWith(1, 0);
    EXPECT_THAT(LevelsThatShow("popup", 6), ElementsAre(3));
}

TEST_F(PromptsTest, ASpacingOfZeroTurnsEachOff) {
    remote = {{"show_upgradeRewardPopup_per_level", "0"}, {"android_forcedUpgrade_per_level", "0"}};
    // Level 10 with 100 in hand would otherwise qualify for a prompt.
    LaunchWith(10, 100);
    EXPECT_EQ(Prompt(), "hint");
}

TEST_F(PromptsTest, ThePopupCanBeClosedAfterAWhileAndARestartDoesNotBringItBack) {
    LaunchWith(5, 0);
    EXPECT_EQ(Prompt(), "popup");
    EXPECT_FALSE(game->CanPress("upgradeReward.close"));
    // Press waits for the button, which is not yet reachable on the line above.
    Press("upgradeReward.close");
    EXPECT_EQ(Prompt(), "hint");

    GoTo(5);
    EXPECT_EQ(Prompt(), "hint");
}

TEST_F(PromptsTest, EachClaimGrantsTheNextRewardOfTheSequenceAndThenItsLast) {
    remote["upgradeRewardPopup_reward_sequence"] = "3,4";
    LaunchWith(5, 0);
    int level = 5, granted = 0;
    for (const int reward : {3, 4, 4}) {
        EXPECT_TRUE(Shows(Format("<size=75>+{}</size>", reward)));
        // The popup may offer count or income, so its text decides which level to compare. It has
        // to be read before the claim closes it.
        const int upgrade = Shows("更多分裂球数") ? 0 : 1;
        const int before = Levels()[upgrade];
        Press("upgradeReward.claim");
        WatchAd();
        EXPECT_EQ(Levels()[upgrade], before + reward);
        // The total over all upgrades shows that nothing beyond the announced reward was granted.
        // The sequence 3, 4 repeats its last entry, so the sums are 3, 7 and 11.
        EXPECT_EQ(LevelsGained(), granted += reward);
        EXPECT_EQ(Prompt(), "hint");

        Find<UIEventHandler>()->onWon.Invoke();
        GoTo(level += 5);
    }
}

TEST_F(PromptsTest, AClaimWithoutAFinishedVideoClosesThePopupAndGrantsNothing) {
    using enum Sdk::AdMode;
    // Resets the use count for the launches in the loop, so that popups from earlier rounds do not
    // count against later ones.
    stored["UPGRADE_REWARD_USED"] = 0;
    for (const auto& [mode, report] : {std::pair{Local, "_canceled"},
                                       {Failing, "_failed"},
                                       {Empty, "ad_is_not_ready"},
                                       {Silent, "ad_is_not_ready"}}) {
        options.deployment.ads = mode;
        LaunchWith(5, 0);
        Press("upgradeReward.claim");
        if (mode == Local)
            SkipAd();
        game->Wait(1);
        EXPECT_THAT(TakeEventNames(), testing::Contains(testing::EndsWith(report)));
        EXPECT_EQ(Prompt(), "hint");
        EXPECT_EQ(LevelsGained(), 0);
        EXPECT_EQ(Settings().GetInt("CLAIMED_COUNT_FOR_UPGRADE_REWARD"), 0);
    }
}

TEST_F(PromptsTest, ASecondReadySignalForcesNoSecondUpgrade) {
    options.deployment.ads = Sdk::AdMode::Late;
    LaunchWith(6, 100);
    game->Wait(UntilLateAdsHaveStarted);
    // The late start of the ads brings a second ready signal; a repeated prompt would be logged
    // again.
    EXPECT_EQ(log.Count("shown count force upgrade"), 1);

    Press("upgrade.count");
    // Either count or income can be the forced one. If the hand is still up after the first press,
    // that button was blocked and the other is the one to buy.
    if (Prompt() == "hand")
        Press("upgrade.income");
    EXPECT_THAT(Levels(), AnyOf(ElementsAre(2, 1, 1), ElementsAre(1, 2, 1)));
    EXPECT_EQ(Prompt(), "hint");
}

TEST_F(PromptsTest, NoPromptOpensOnceTheRunHasStarted) {
    options.deployment.ads = Sdk::AdMode::Late;
    LaunchWith(6, 0);
    game->Down(game->host.screen.size / 2);
    // The money makes an upgrade affordable, so a lack of funds cannot be what keeps the hand
    // away.
    Shared().currency->SetCurrency(100);
    game->Wait(UntilLateAdsHaveStarted);
    EXPECT_EQ(Prompt(), "");

    // The start of the run can also come before the first signal, if something other than a touch causes it.
    Launch([] { Settings().SetInt("virtualLevel", 4); });
    WaitUntil([&] { return game->SceneName() == "Level1"; }, "the level");
    Shared().onGameStarted->Raise();
    // Waits well beyond the late start of the ads, so that their signal has come and gone before
    // the check.
    game->Wait(2 * UntilLateAdsHaveStarted);
    EXPECT_EQ(Prompt(), "");
}

}  // namespace
}  // namespace Cascade
