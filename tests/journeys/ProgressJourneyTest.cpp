/*
 * Follows a player's progress across levels, losses and launches, letting the bot play and the
 * walk between levels answer the screens. The names returned by that walk show which screens came
 * up, so the cases compare them to prove that a lesson appears when it should and does not return.
 * One journey covers a new player's first levels; the other runs the same path with the remote
 * switches left alone and then turned.
 */
#include "playtest/Bot.h"
#include "playtest/WayOn.h"
#include "run/finish/Finish.h"
#include "scenes/SharedAssets.h"
#include "support/GameTest.h"

namespace Cascade {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsSupersetOf, testing::Not;

class ProgressJourney : public GameTest {
protected:
    /// In however many tries the level takes.
    void Win() {
        // Allows ten runs with a walk back to the level after each loss but the tenth, which
        // throws. The exception ends the whole test, where an ASSERT would merely leave this
        // helper.
        constexpr int MostTries = 10;
        for (int tries = 1; Play(*game, BotStyle::Aimed).run != RunState::Won; ++tries) {
            if (tries == MostTries)
                throw std::runtime_error("the level was not won");
            GoOnToLevel(*game);
        }
    }

    static int UpgradeLevel(UpgradeType type) { return Shared().upgradeConfigs->GetLevel(type); }
    static int Skin() { return Shared().skinContainer->GetCurrentSkinIndex(); }

    // Gathers what must survive a launch into one tuple, so that a single comparison covers it
    // all.
    auto Progress() const {
        return std::tuple(game->SceneName(), LevelSystem::GetLevelIndex(),
                          Shared().currency->CurrentCurrency(), UpgradeLevel(UpgradeType::Count),
                          UpgradeLevel(UpgradeType::Income), Skin(), Shared().skinContainer->GetExp());
    }
};

TEST_F(ProgressJourney, ANewPlayerMeetsEachLessonOnceInFiveLevelsAndComesBackToWhatTheyEarned) {
    Launch();
    EXPECT_THAT(GoOnToLevel(*game), ElementsAre("push.deny"));
    EXPECT_TRUE(Shows("关卡 1"));
    Win();
    EXPECT_THAT(GoOnToLevel(*game), ElementsAre("leaderboard.skip", "success.close", "upgrade.count"));
    EXPECT_EQ(UpgradeLevel(UpgradeType::Count), 2);

    Win();
    // Other screens may come up here too, so just these two names are required, in whatever order.
    EXPECT_THAT(GoOnToLevel(*game), IsSupersetOf({"rate.later", "success.close"}));
    Press("upgrade.income");
    EXPECT_EQ(UpgradeLevel(UpgradeType::Income), 2);

    Win();
    EXPECT_THAT(GoOnToLevel(*game, Offers::Accept),
                ElementsAre("skinReward.claim", "ad.close", "leaderboard.skip", "success.claim", "ad.close"));
    EXPECT_EQ(Skin(), 1);

    Win();
    // The reward may go to either upgrade, so the sum is compared: levels of 2 and 2 before would
    // have to add up to 7 after.
    const int countBefore = UpgradeLevel(UpgradeType::Count),
              incomeBefore = UpgradeLevel(UpgradeType::Income);
    EXPECT_THAT(GoOnToLevel(*game, Offers::Accept), Contains("upgradeReward.claim"));
    EXPECT_TRUE(Shows("关卡 5"));
    EXPECT_EQ(UpgradeLevel(UpgradeType::Count) + UpgradeLevel(UpgradeType::Income),
              countBefore + incomeBefore + 3);

    const auto onTheFifth = Progress();
    Launch();
    // An empty list means that nothing had to be answered on the way back, so no lesson or
    // question is repeated.
    EXPECT_THAT(GoOnToLevel(*game), ElementsAre());
    EXPECT_EQ(Progress(), onTheFifth);

    Win();
    EXPECT_THAT(GoOnToLevel(*game), Not(Contains("rate.later")));
    EXPECT_EQ(game->SceneName(), "Level6");
    const auto onTheSixth = Progress();
    LaunchToLevel();
    EXPECT_EQ(Progress(), onTheSixth);
}

/// With whether every switch is turned away from its default.
class RemoteSwitchJourney : public ProgressJourney, public testing::WithParamInterface<bool> {};

TEST_P(RemoteSwitchJourney, EachShowsInPlay) {
    const bool isTurned = GetParam();
    // With no remote values set, the same checks below describe the defaults.
    if (isTurned)
        options.deployment.remote = {{"banner_enabled", "false"},      {"vortex_level_end", "false"},
                                     {"revivePanel_isLocked", "true"}, {"directionUpgrade_enabled", "true"},
                                     {"unlock_shop_items", "true"},    {"dynamicUpgradeFX_enabled", "false"}};
    LaunchToLevel([] { Shared().currency->SetCurrency(100); });
    game->Wait(1);
    EXPECT_EQ(Shows("横幅广告"), !isTurned);
    EXPECT_EQ(Find<Finish>()->lavaFinish->IsActiveSelf(), isTurned);
    // Asserted because the next press depends on which upgrade is on offer.
    ASSERT_EQ(game->CanPress("upgrade.direction"), isTurned);
    Press(isTurned ? "upgrade.direction" : "upgrade.income");
    // Either upgrade costs 6 of the 100 given at launch.
    EXPECT_EQ(Shared().currency->CurrentCurrency(), 94);

    // Steps to the next item in the shop and tries to take it; the skin changes to 1 if items are
    // unlocked and stays 0 otherwise.
    for (const std::string_view control : {"hud.shop", "shop.next", "shop.action"})
        Press(control);
    GoOnToLevel(*game);
    EXPECT_EQ(Skin(), isTurned ? 1 : 0);

    ASSERT_EQ(Play(*game, BotStyle::Miss).run, RunState::Lost);
    // The first name tells which button the revive screen offered after the loss.
    EXPECT_EQ(GoOnToLevel(*game).front(), isTurned ? "revive.restart" : "revive.close");
    Win();
    EXPECT_THAT(GoOnToLevel(*game), Contains("upgrade.count"));
    // The loss did not move the player on: one win leads from level 1 to level 2.
    EXPECT_TRUE(Shows("关卡 2"));
}

INSTANTIATE_TEST_SUITE_P(, RemoteSwitchJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "Turned" : "AsShipped"; });

}  // namespace
}  // namespace Cascade
