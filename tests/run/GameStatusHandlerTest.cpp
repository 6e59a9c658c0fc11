/*
 * Plays whole runs on the straight test road and checks how they start, end, pay and resume. A
 * test launches a level, throws or places balls, then acts through the shared signals, the status
 * handler or the balls themselves, and reads the run state that follows. The Revive fixture leads
 * a lost run through the offer and the ad back to aiming, and checks where the ball then stands.
 */
#include "run/RunTest.h"

#include "run/aiming/MovementController.h"

namespace Cascade {
namespace {

using RunOutcome = RunTest;

// The respawn point lies 5 before the lava, at offset -4, so a revive that uses it expects x = -4
// and z = 15.
constexpr std::string_view LavaAhead =
    R"({"type": "Lava", "distance": 20, "respawn": {"distance": 15, "offset": -4}})";

TEST_F(RunOutcome, OnlyATouchOnTheRoadStartsTheGameAndOnlyOnce) {
    LaunchRoad();
    const auto starts = CountRaises(*Shared().onGameStarted);
    Press("hud.settings");
    Shared().onShopEnabled->Raise();
    StartRun();
    EXPECT_EQ(*starts, 0);

    Shared().onShopDisabled->Raise();
    StartRun();
    StartRun();
    EXPECT_EQ(*starts, 1);
}

// Each claim starts the half second afresh: three claims 0.4 s apart keep the run open, and it is
// over by 0.4 + 0.15 = 0.55 s after the last. The ball still rolling shows that this end does not
// wait for rest.
TEST_F(RunOutcome, EndsHalfASecondAfterTheLastClaimAndPaysNoLaterOne) {
    LaunchRoad();
    StartRun();
    Shared().onTriggerFinish->Raise();
    Ball& stillRolling = AddRollingBall({14, -3}, 28);
    const auto wins = CountRaises(*Shared().onGameWon);
    for (int claim = 0; claim < 3; ++claim) {
        Status().BallClaimed({});
        game->Wait(0.4f);
        EXPECT_FALSE(Status().IsEnded());
    }
    game->Wait(0.15f);
    ASSERT_GT(stillRolling.GetSpeed(), 1);
    EXPECT_EQ(*wins, 1);

    Status().BallClaimed({});
    Status().LevelCompleted();
    EXPECT_EQ(*wins, 1);
    // The fourth claim came after the win, so the balance holds three incomes.
    EXPECT_EQ(Shared().currency->CurrentCurrency(), 3 * Shared().upgradeConfigs->Income().GetValue());
    EXPECT_EQ(Status().GetCollectedCurrency(), 0);
}

// The cast cuts off the fraction, so a sum just below a whole coin fails. A plain float sum of a
// thousand 0.1f comes to about 99.999 and would give 99.
TEST_F(RunOutcome, TenthsOfACoinAddUpToWholeCoins) {
    LaunchRoad();
    for (int coins = 1; coins <= 100; ++coins) {
        for (int ball = 0; ball < 10; ++ball)
            Status().CollectCurrency(0.1f);
        ASSERT_EQ(static_cast<int>(Status().GetCollectedCurrency()), coins);
    }
}

TEST_F(RunOutcome, TakingTheLastBallEndsItHoweverItWasTaken) {
    for (const bool isFail : {true, false})
        for (const bool hasFinished : {true, false}) {
            SCOPED_TRACE(Format("failed removal {}, finish entered {}", isFail, hasFinished));
            LaunchRoad();
            ThrowStraight();
            if (hasFinished)
                Shared().onTriggerFinish->Raise();
            Ball& other = AddRollingBall({14, -3}, 10);
            // With the other ball still out, this removal must leave the run rolling. The next one
            // settles it at once, with no frame between.
            Player().Remove(isFail);
            EXPECT_EQ(game->Run(), RunState::Rolling);
            other.Remove(isFail);
            EXPECT_EQ(game->Run(), hasFinished ? RunState::Won : RunState::Lost);
        }
}

TEST_F(RunOutcome, ALossReportsHowFarTheFarthestBallGot) {
    LaunchRoad();
    ThrowStraight();
    WaitForRun(RunState::Lost);
    const std::vector<Json> events = TakeEvents();
    const auto report = std::ranges::find(events, "level_fail_point",
                                          [](const Json& event) { return event["type"].As<std::string>(); });
    ASSERT_NE(report, events.end());
    // A percentage cut to a whole number: z = 80 on a length of 110 gives 72.7, reported as 72.
    EXPECT_EQ((*report)["value_int1"].As<int>(),
              static_cast<int>(100 * Player().transform.Position().z / Road().Length()));
}

TEST_F(RunOutcome, ABallThatFallsOutOfTheWorldLosesTheRun) {
    LaunchRoad();
    ThrowStraight();
    Player().Release();
    Player().transform.SetPosition({20, -5, 30});
    WaitForRun(RunState::Lost);
    EXPECT_EQ(game->ActiveBalls(), 0);
}

class Revive : public RunTest {
protected:
    // The place is a copy made before the revive moves anything, so a caller may pass the ball's
    // present position.
    void ExpectReviveAt(Vec3 place, float tolerance = 0.01f) {
        WaitForRun(RunState::Lost);
        Press("revive.accept");
        WatchAd();
        WaitForRun(RunState::Aiming);
        EXPECT_TRUE(Container().Balls().Contains(Player()));
        EXPECT_THAT(Player().transform.Position(), IsNear(place, tolerance));
        EXPECT_THAT(Find<MovementController>()->transform.Position(), IsNear(place, tolerance));
    }
};

TEST_F(Revive, AfterAMissStartsWhereTheBallLiesAndTheRunCanStillBeWon) {
    LaunchRoad();
    ThrowStraight();
    WaitForRun(RunState::Lost);
    ExpectReviveAt(Player().transform.Position());
    EXPECT_EQ(Play(*game, BotStyle::Aimed).run, RunState::Won);
}

TEST_F(Revive, AfterLavaStartsAtItsRespawnPointEvenIfTheBallHasBeenReused) {
    LaunchRoad("", LavaAhead);
    ThrowStraight();
    Ball& bystander = AddRollingBall({12, 4}, 28);
    WaitUntil([&] { return !Player().object.IsActive(); }, "the lava");
    // The pool hands the player's ball out again, so its position no longer tells where it was
    // lost.
    ASSERT_EQ(&AddRollingBall({30, -4}, 0), &Player());
    bystander.Remove(false);
    ExpectReviveAt({-4, 0.5f, 15});
}

TEST_F(Revive, AfterAnotherRemovalStartsAtTheLastLavasRespawnPoint) {
    LaunchRoad("", LavaAhead);
    ThrowAt(*game, 80);
    AddRollingBall({16, 0}, 20);
    game->Wait(1);
    // The lava has taken the rolling ball and the thrown one is left, so the next removal ends the
    // run away from the lava.
    ASSERT_EQ(game->ActiveBalls(), 1);
    Player().Remove(false);
    ExpectReviveAt({-4, 0.5f, 15});
}

TEST_F(Revive, WithNoLavaNearStartsWhereTheFarthestBallLeftTheRoad) {
    LaunchRoad("", LavaAhead);
    ThrowAt(*game, 80);
    AddRollingBall({16, 0}, 20);
    Ball& leader = AddRollingBall({50, -3}, 20);
    game->Wait(1);
    // Noted before the leader is put at z = 30, since the revive belongs where it was last on the
    // road, beyond its start at 50.
    const float distance = leader.transform.Position().z;
    Player().Remove(false);
    leader.Release();
    leader.transform.SetPosition({20, -5, 30});
    ExpectReviveAt({-3, 0.5f, distance}, 1);
}

TEST_F(Revive, AfterAnEscapeStartsInsideTheRail) {
    LaunchRoad();
    ThrowStraight();
    Player().transform.SetPosition({20, 0.5f, 30});
    Player().Body().SetVelocity({28, 0, 0});
    // Half the road's width less the ball's radius: 6 - 0.5 = 5.5.
    ExpectReviveAt({5.5f, 0.5f, 30}, 0.05f);
}

}  // namespace
}  // namespace Cascade
