/*
 * Plays whole runs with the bot and checks what they leave behind: payments, events, saved
 * progress and the state of the physics. Two cases follow one win and one loss on the first level
 * through to what a new launch reads from storage. The others build levels from JSON to test that
 * a seed repeats exactly, that balls stay on the road under aimed and random play, and that coin
 * texts and escapes are counted as expected.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Label.h"
#include "playtest/Bot.h"
#include "playtest/EscapeWatch.h"
#include "progression/hud/UIHudSpawner.h"
#include "run/GameStatusHandler.h"
#include "run/finish/Finish.h"
#include "scenes/SharedAssets.h"
#include "support/GameLevelTest.h"

namespace Cascade {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The road adds up to 30 + 30 + 40 + 30 = 130, and the farthest distance used, 122, lies within
// it. Several cases share this level, so a change here alters the runs of each.
constexpr std::string_view EveryObstacle = R"({
    "road": [{"length": 30, "width": 10}, {"length": 30, "turn": 30, "rise": 5},
             {"length": 40, "turn": -55, "rise": -8}, {"length": 30, "turn": 25}],
    "clones": [{"distance": 20, "formation": "row", "count": 3}, {"distance": 42, "formation": "wedge", "count": 3},
               {"distance": 72, "formation": "row", "count": 4}, {"distance": 98, "formation": "row", "count": 3},
               {"distance": 122, "formation": "row", "count": 3}],
    "pieces": [
        {"type": "FractureObstacle", "distance": 27, "count": 3},
        {"type": "BumperTrap", "distance": 35, "offset": 3},
        {"type": "FanObstacle", "distance": 52, "offset": -4.3, "yaw": 90},
        {"type": "SpecialBall", "distance": 60, "points": [{"distance": 60, "offset": -3}, {"distance": 62, "offset": 3}]},
        {"type": "Lava", "distance": 80, "offset": 3},
        {"type": "Speeder", "distance": 90, "offset": -2},
        {"type": "Stickman", "distance": 108, "points": [{"distance": 106, "offset": -4}, {"distance": 112, "offset": 4}]}]})";

class RunJourney : public GameLevelTest {
protected:
    /// The publisher's events about the level itself.
    std::vector<std::string> TakeLevelEvents() {
        std::vector<std::string> names = TakeEventNames();
        // Erasing keeps the order of the remaining names, which the callers compare as a sequence.
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("level_"); });
        return names;
    }
};

TEST_F(RunJourney, TheFirstLevelIsWonByTouchAndPaysForEveryBallSpawnedAndClaimed) {
    LaunchToLevel();
    int payments = 0;
    // Counts payments and ignores their amounts; subscribing after the level is up leaves out
    // earlier changes.
    Shared().onCurrencyChangedBy->Subscribe(owner, [&](float) { ++payments; });
    const BotReport report = Play(*game, BotStyle::Aimed);

    ASSERT_EQ(report.run, RunState::Won);
    EXPECT_EQ(report.escaped, 0);
    // The collected count includes the player's own ball, which is not paid for. With 13 collected
    // and 14 payments, 12 balls were spawned and 2 claimed; the run's currency is then 1.2 and the
    // stored balance 1.4.
    const int spawned = GameStatusHandler::Instance->GetCollectedBallCount() - 1;
    const int claimed = payments - spawned;
    EXPECT_GE(spawned, 10);
    EXPECT_GE(claimed, 1);
    EXPECT_LE(claimed, Find<Finish>()->CollectedFinishBallCount());
    EXPECT_NEAR(GameStatusHandler::Instance->GetCollectedCurrency(), 0.1f * spawned, 1e-3f);
    EXPECT_THAT(TakeLevelEvents(), ElementsAre("level_started", "level_completed"));

    // Launches again so that the values below are those that reached storage.
    Launch();
    EXPECT_NEAR(Settings().GetFloat("currency"), 0.1f * payments, 1e-3f);
    EXPECT_EQ(Settings().GetInt("ZONE_EXP"), 1);
    EXPECT_EQ(Settings().GetInt("temporaryFailBonusForCountValue"), 0);
}

TEST_F(RunJourney, AMissLosesTheLevelPaysNothingAndEarnsTheFailBonus) {
    LaunchToLevel();
    const BotReport report = Play(*game, BotStyle::Miss);

    ASSERT_EQ(report.run, RunState::Lost);
    EXPECT_EQ(report.throws, 1);
    EXPECT_LT(report.seconds, 7);
    EXPECT_THAT(TakeLevelEvents(),
                ElementsAre("level_started", "level_fail_point", "level_fail_upgradeStatus", "level_failed"));

    Launch();
    EXPECT_EQ(Settings().GetFloat("currency"), 0);
    EXPECT_EQ(Settings().GetInt("ZONE_EXP"), 0);
    EXPECT_EQ(Settings().GetInt("temporaryFailBonusForCountValue"), 2);
}

TEST_F(RunJourney, TheSameSeedPlaysTheSameGame) {
    const auto hashOfARun = [&](std::uint64_t withSeed) {
        // A fresh folder keeps one run's saved progress from influencing the next. It is deleted
        // when the lambda returns, so the game has to quit before that, and the hash has to be
        // taken before the game quits.
        const TemporaryFolder freshInstall;
        options.dataFolder = freshInstall.path;
        seed = withSeed;
        LaunchLevel(EveryObstacle);
        Play(*game, BotStyle::Aimed);
        const std::uint64_t hash = Physics().StateHash();
        Quit();
        return hash;
    };
    const std::uint64_t first = hashOfARun(5);
    // A different seed must give a different hash, or the equality below would prove nothing. Seed
    // 5 comes back after seed 6, so state left over in the process would show up too.
    EXPECT_NE(hashOfARun(6), first);
    EXPECT_EQ(hashOfARun(5), first);
}

TEST_F(RunJourney, EveryRunEndsWithNoBallEscapedHoweverItIsPlayed) {
    std::vector<RunState> outcomes;
    for (seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(Format("seed {}", seed));
        LaunchLevel(EveryObstacle);
        // Seeds 6, 12, 18, 24 and 30 are aimed, and the other 25 are random.
        const BotReport report = Play(*game, seed % 6 == 0 ? BotStyle::Aimed : BotStyle::Random);
        EXPECT_EQ(report.escaped, 0);
        outcomes.push_back(report.run);
    }
    // Both outcomes must occur, so that the escape check is known to have covered won and lost
    // runs.
    EXPECT_THAT(outcomes, Contains(RunState::Won));
    EXPECT_THAT(outcomes, Contains(RunState::Lost));
}

TEST_F(RunJourney, ABigBurstShowsAHundredOfItsCoinTextsAtOnce) {
    options.deployment.remote["start_count_upgrade_value"] = "150";
    LaunchLevel(R"({"road": [{"length": 30, "width": 10}], "clones": [{"distance": 20}]})");
    ThrowStraight();
    std::size_t mostShown = 0;
    for (int frame = 0; frame < 240; ++frame) {
        game->RunFrame();
        // Texts come and go, so the peak over all frames is kept. With 150 balls at the start, a
        // peak of exactly 100 shows both that the limit holds and that it is reached.
        mostShown = std::max(
            mostShown,
            UI::UIHudSpawner::Instance->object.FindAllBelow<Label>(SceneObject::Include::ActiveOnly).size());
    }
    EXPECT_EQ(mostShown, 100u);
}

TEST_F(RunJourney, ABallInARailCountsAsEscaped) {
    LaunchLevel(EveryObstacle);
    EscapeWatch watch;
    // The road is 10 wide here, so its edge is 5 from the middle: 4.7 is still on it and 6 is
    // beyond. The first ball stays in place, so the final count of 1 is due to the second.
    AddRollingBall({14, 4.7f}, 0);
    watch.Look();
    EXPECT_EQ(watch.Count(), 0);
    AddRollingBall({14, 6}, 0);
    watch.Look();
    EXPECT_EQ(watch.Count(), 1);
}

}  // namespace
}  // namespace Cascade
