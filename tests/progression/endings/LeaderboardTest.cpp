/*
 * Checks the leaderboard that follows a win: the rows it builds, its climb, its timing, and the
 * loading of its table. Most cases replace or adjust the shared table after the game has begun, so
 * that places can be worked out by hand. Scores stand in ascending order, with the best at the
 * back, and a climb of -1 means that the table has too few rows around the player.
 */
#include "progression/endings/Leaderboard.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/UserError.h"
#include "engine/ui/Label.h"
#include "framework/sound/SFXPlayer.h"
#include "progression/endings/RankItem.h"
#include "progression/endings/SuccessPanel.h"
#include "run/GameStatusHandler.h"
#include "scenes/content/Ranks.h"
#include "support/EndingsTest.h"

namespace Cascade {
namespace {

class LeaderboardTest : public EndingsTest {
protected:
    /// On a table of the scores 10, 20, ... 300.
    Leaderboard& BeginWithSmallTable() {
        // The table belongs to the shared assets, so it is replaced after the game has begun.
        Begin();
        Ranks().ranks.clear();
        for (int score = 10; score <= 300; score += 10)
            Ranks().ranks.emplace_back(0, 0, score);
        Leaderboard& board = *Find<SuccessPanel>()->leaderboard;
        board.object.SetActive(true);
        return board;
    }

    static RankContainer& Ranks() { return *Shared().rankContainer; }
};

std::string NumbersOf(const RankItem& row) {
    return row.sortText->text + " " + row.countText->text;
}

TEST_F(LeaderboardTest, TheTableScrollsByThePlacesGainedWithATickForEachPassed) {
    Leaderboard& board = BeginWithSmallTable();
    Ranks().SetScore(100);
    int ticks = 0;
    Audio().onPlayed.Subscribe(owner, [&](const AudioClip& clip, float) {
        // Clips are told apart by address, so other sounds add nothing.
        ticks += &clip == SFXPlayer::Instance->rankNextClip.get();
    });

    board.Play(board.CreateRankItems(25, 5));
    const auto rows = board.baseContent->object.FindAllBelow<RankItem>();
    // A row's number is how many rows stand above it: 50 has 60 to 300 above, which is 25. The
    // player climbs from #20 to #18, and five more rows on either side give #25 to #13, 13 in all.
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(NumbersOf(*rows.front()), "#25 50");
    EXPECT_EQ(NumbersOf(*rows.back()), "#13 170");
    EXPECT_EQ(NumbersOf(*board.playerRankItem), "#20 100");

    game->Wait(2.6f);
    EXPECT_EQ(NumbersOf(*board.playerRankItem), "#18 125");
    EXPECT_EQ(board.baseContent->layout.position.y, -330);
    EXPECT_EQ(ticks, 2);
    const Vec2 coveredRow = UiRect::Of(rows[7]->object).ScreenPosition();
    // Row 7 is #25 - 7 = #18, the row of score 120, the highest one that 125 has passed.
    EXPECT_EQ(rows[7]->TargetSort(), 18);
    // The player's row sits in a container of its own, so the two are compared by their position
    // on the screen.
    EXPECT_THAT(UiRect::Of(board.playerContent->object).ScreenPosition(), IsNear(coveredRow, 0.01f));
}

TEST_F(LeaderboardTest, ThereIsNoClimbWhereTheTableDoesNotReach) {
    Leaderboard& board = BeginWithSmallTable();
    // With five rows wanted below, 60 is the lowest score that works, having 10 to 50 beneath it,
    // while 50 has just four. At the top, reaching 260 works and 261 does not. The last case would
    // overflow an int if the gain were simply added.
    const std::tuple<int, int, int> cases[] = {{50, 10, -1},
                                               {60, 0, 0},
                                               {250, 10, 1},
                                               {250, 11, -1},
                                               {250, 51, -1},
                                               {301, 1, -1},
                                               {std::numeric_limits<int>::max(), 5, -1}};
    for (const auto& [stored, gain, climb] : cases) {
        Ranks().SetScore(stored);
        EXPECT_EQ(board.CreateRankItems(gain, 5), climb) << stored << " + " << gain;
    }
}

TEST_F(LeaderboardTest, AWinAddsItsBallsOnceAndATapShortensTheWait) {
    Begin();
    int score = RankContainer::DefaultScore;
    // The tap comes at once: it only hurries, so the screen's coming up by itself does not hold it.
    for (const auto& [isTapped, seconds] : {std::pair{false, 7.5f}, {true, 3.5f}}) {
        PlayUntil(RunState::Won);
        score += GameStatusHandler::Instance->GetCollectedBallCount();
        if (isTapped)
            game->Press("leaderboard.skip");
        // Brackets the change of screens: still absent at 7.2 seconds and there at 7.7, or at 3.2
        // and 3.7 after a tap.
        game->Wait(seconds - 0.3f);
        EXPECT_FALSE(Shows("过关啦！"));
        game->Wait(0.5f);
        EXPECT_TRUE(Shows("过关啦！"));
        // The expected score runs on through both rounds, so balls added twice or lost between
        // launches would show.
        EXPECT_EQ(Settings().GetInt("_current_player_rank"), score);
        Begin();
    }
}

TEST_F(LeaderboardTest, AScoreAboveTheTableGoesStraightToTheSuccessScreen) {
    Begin();
    const int best = Ranks().ranks.back().Score();
    EXPECT_GT(best, 1000 * 1000) << "a thousand levels of a thousand balls";
    Ranks().SetScore(best - 1);
    PlayUntil(RunState::Won);
    // There is no wait before this check, so the leaderboard cannot have come first; the unchanged
    // score below shows that the win's balls were not added.
    EXPECT_TRUE(Shows("过关啦！"));
    EXPECT_EQ(Ranks().GetScore(), best - 1);
}

TEST_F(LeaderboardTest, ABadTableIsRefusedWithItsEntry) {
    Launch();
    // In turn: an index past the single name, a negative index, a score below the 5 before it, and
    // a missing number. The valid entry at index 0 makes the reported one ranks[1].
    for (const std::string entry : {"[1, 0, 9]", "[0, -1, 9]", "[0, 0, 4]", "[0, 0]"}) {
        const Json json = Json::Parse(
            R"({"names": ["a"], "flags": ["crown"], "ranks": [[0, 0, 5], )" + entry + "]}", "ranks.json");
        EXPECT_THAT([&] { LoadRanks(json, Assets().Create<RankContainer>("Ranks")); },
                    testing::ThrowsMessage<UserError>(testing::HasSubstr("ranks.json: ranks[1]: ")));
    }
}

}  // namespace
}  // namespace Cascade
