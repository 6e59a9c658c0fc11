/*
 * Checks the life of the balls on the road: how they are dealt at the start, kept up while
 * rolling, multiplied by clones, dressed in skins and costumes, and given back to the pool. Some
 * tests call the container's upkeep directly, so that one pass can be measured without physics in
 * between, while others let the game run and count what is active. Because the pool hands the same
 * object out again, several tests check that nothing from an earlier outing clings to a ball.
 */
#include "run/RunTest.h"

#include "engine/storage/Settings.h"
#include "run/balls/Cloner.h"
#include "run/balls/CustomBall.h"

#include <map>

namespace Cascade {
namespace {

using Upkeep = RunTest;
using Spawning = RunTest;
using Bursts = RunTest;
using Dressing = RunTest;

TEST_F(Spawning, TheNearestBallIsThePlayersAndTheTemplatesAreDealtEvenly) {
    LaunchRoad(
        R"({"distance": 40, "formation": "row", "count": 3}, {"distance": 20, "formation": "column", "count": 3})");
    EXPECT_THAT(Player().transform.Position(), IsNear(Vec3{0, 0.5f, StartDistance}, 1e-4f));
    // The level lists the clones at 40 before those at 20, so the order has to come from sorting.
    EXPECT_TRUE(std::ranges::is_sorted(Container().Clones(), {}, &Ball::GetDistanceTravel));

    // The player's ball is not among the clones and is counted in beforehand. With the 6 clones
    // here and the 2 far ones that LaunchRoad adds, that makes 9 balls, 3 from each template.
    std::map<std::string, int> dealt{{Player().PrefabName(), 1}};
    for (const Ref<Ball>& clone : Container().Clones())
        ++dealt[clone->PrefabName()];
    EXPECT_EQ(dealt, (std::map<std::string, int>{{"Ball01", 3}, {"Ball02", 3}, {"Ball03", 3}}));
    // The pool holds only the templates of the skin in use, and gives null for another one.
    EXPECT_FALSE(BallPooling::Instance->Instantiate("Car01", {}));
}

// A slow ball on the road loses three times its speed per second, a sunken one once its speed, and
// so does a slow free ball. Were a step 0.02 s, the crawling ball would go from 5 to 4.7. A sunken
// player's ball is lifted without being braked, and a free ball keeps its height and has no cap at
// 28.
TEST_F(Upkeep, BrakesLiftsAndCapsABallByItsState) {
    constexpr float Step = Time::FixedDelta;
    const struct {
        const char* what;
        float height, speed;
        BallType type;
        bool isFree, isCapped;
        float speedAfter, heightAfter;
    } cases[] = {
        {"rolling", 0.5f, 10, BallType::Ball, false, true, 10, 0.5f},
        {"crawling", 0.5f, 5, BallType::Ball, false, true, 5 * (1 - 3 * Step), 0.5f},
        {"sunken", 0.4f, 10, BallType::Ball, false, true, 10 * (1 - Step), 0.5f},
        {"sunken player", 0.4f, 10, BallType::Player, false, true, 10, 0.5f},
        {"too fast", 0.9f, 30, BallType::Ball, false, true, 28, 0.5f},
        {"uncapped", 0.5f, 30, BallType::Ball, false, false, 30, 0.5f},
        {"free and slow", 3, 0.8f, BallType::Ball, true, true, 0.8f * (1 - Step), 3},
        {"free", 3, 40, BallType::Ball, true, true, 40, 3},
    };
    LaunchRoad();
    for (const auto& given : cases) {
        Ball& ball = AddRollingBall({20, 0}, given.speed);
        ball.transform.SetPosition({0, given.height, 20});
        ball.SetType(given.type);
        ball.SetFree(given.isFree);
        if (!given.isCapped)
            ball.LockClampSpeed();
        // One direct pass with no frame run, so each ball is touched by upkeep alone. Balls of
        // earlier cases are updated again, but they have been checked by then.
        Container().ReUpdatePositions();
        EXPECT_NEAR(ball.GetSpeed(), given.speedAfter, 1e-4f) << given.what;
        EXPECT_NEAR(ball.transform.Position().y, given.heightAfter, 1e-4f) << given.what;
    }
}

// Twelve balls: four stragglers near the start and a crowd of eight at 42. The first pass takes
// the first and third straggler, which leaves 10, the second takes one more, and the third must
// take none although a straggler is left.
TEST_F(Upkeep, CleanUpTakesEveryOtherStragglerAndLeavesNine) {
    LaunchRoad();
    const Ball &first = Player(), &second = AddRollingBall({12, 2}, 0), &third = AddRollingBall({12, 4}, 0);
    AddRollingBall({12, -2}, 0);
    AddCrowd(8, 42, 0);
    Container().ReUpdateValues();
    EXPECT_EQ(Container().GetFarthestBall(), Container().Balls()[4]) << "the first of equals";

    Container().DestroyUseless();
    EXPECT_EQ(game->ActiveBalls(), 10);
    EXPECT_TRUE(!first.object.IsActive() && second.object.IsActive() && !third.object.IsActive());
    Container().DestroyUseless();
    Container().DestroyUseless();
    EXPECT_EQ(game->ActiveBalls(), 9);
}

TEST_F(Upkeep, AClonePassedLongAgoGoesBackWithAllThatItHadAndNeverBursts) {
    LaunchRoad(R"({"distance": 20, "offset": -4})");
    StartRun();
    const Ref<Ball> passed = Container().Clones()[0];
    AddRollingBall({46, 0}, 0);
    game->Wait(0.3f);
    EXPECT_FALSE(passed->object.IsActive());
    EXPECT_EQ(Container().Clones().Count(), 2);
    EXPECT_EQ(FindAll<Cloner>().size(), 2);
    EXPECT_EQ(ActiveNamed("Indicator").size(), 2);
    // One shadow each for the player, the ball at 46 and the two clones left.
    EXPECT_EQ(ActiveNamed("BallShadow").size(), 4);

    Ball& reused = *BallPooling::Instance->Instantiate(passed->PrefabName(), {0, 0.5f, 30});
    ASSERT_EQ(&reused, passed.Get());
    AddRollingBall({28, 0}, 10);
    game->Wait(0.5f);
    // Had the reused ball kept its cloner, the hit would have burst it and raised the count to 11,
    // as in the test of a hit clone below.
    EXPECT_EQ(Status().GetCollectedBallCount(), 1);
}

TEST_F(Upkeep, ADelayedRemovalSparesTheBallsNextOuting) {
    LaunchRoad();
    Ball& ball = AddRollingBall({20, 0}, 0);
    ball.OnTriggerMoneyClaim(1, 2);
    ball.Remove(false);
    // The same object must come back from the pool, or the removal still pending from its earlier
    // outing would not be put to the test.
    ASSERT_EQ(&AddRollingBall({20, 0}, 0), &ball);
    game->Wait(1.2f);
    EXPECT_TRUE(Container().Balls().Contains(ball));
}

TEST_F(Bursts, AHitCloneJoinsTheRunAndPaysForTenMoreThatFanOutAhead) {
    LaunchRoad(R"({"distance": 22})");
    const auto raised = CountRaises(*Shared().onCloneRaised);
    ThrowStraight();
    WaitUntil([&] { return *raised > 0; }, "the hit");
    game->Wait(0.6f);

    EXPECT_EQ(*raised, 1);
    // The player, the clone that was hit and its ten new balls.
    EXPECT_EQ(game->ActiveBalls(), 12);
    EXPECT_EQ(Status().GetCollectedBallCount(), 11);
    const float income = 10 * Shared().upgradeConfigs->Income().GetValue();
    EXPECT_FLOAT_EQ(Status().GetCollectedCurrency(), income);
    EXPECT_FLOAT_EQ(Shared().currency->CurrentCurrency(), income);
    EXPECT_TRUE(Shows("+0.1"));

    // Starts inside out along z, with the least at 100 and the greatest at 0, so the first ball
    // sets both. Across the road it starts at 0, which cannot satisfy the checks beyond -1 and 1
    // by itself.
    Bounds spread{{0, 0, 100}, {0, 0, 0}};
    for (const Ref<Ball>& ball : Container().Balls())
        spread.Include(ball->transform.Position());
    EXPECT_GT(spread.min.z, 22);
    EXPECT_LT(spread.min.x, -1);
    EXPECT_GT(spread.max.x, 1);
}

// Pay of 0.9 carried in floats may come out as something like 0.9000001, which would show up as
// digits after the 9.
TEST_F(Bursts, ShowTheirPayWithoutRoundingNoise) {
    LaunchRoad(R"({"distance": 22})", "", [] { Settings().SetInt("INCOME_UPGRADE_LEVEL", 9); });
    ThrowStraight();
    WaitUntil([] { return Shows("+0.9"); }, "the pay");
    EXPECT_FALSE(Shows("+0.90"));
}

TEST_F(Bursts, KeepToTheSkinThatTheLevelWasLoadedWith) {
    LaunchRoad(R"({"distance": 22})", R"({"type": "SpecialBall", "distance": 30})");
    // Chosen after the launch, unlike in the dressing test below, so the balls of this level must
    // stay plain.
    SelectSkin("CAR");
    ThrowStraight();
    game->Wait(2);
    // Makes the next check count: many balls have been spawned, and still none wears the new skin.
    EXPECT_GT(game->ActiveBalls(), 30);
    EXPECT_TRUE(FindAll<CustomBall>().empty());
}

TEST_F(Dressing, ACustomSkinFollowsItsBallFacesItsWayAndLeavesWithIt) {
    LaunchRoad("", "", [] { SelectSkin("CAR"); });
    // A cast to a reference throws if the pool gave a plain ball, so it also proves that the skin
    // was in force at loading.
    auto& car = dynamic_cast<CustomBall&>(AddRollingBall({20, 0}, 0));
    car.Body().SetVelocity({10, 0, 0});
    // The skin is not moved on every physics step, so two whole intervals make sure that it has
    // turned.
    RunFrames(2 * Shared().gameConfigs->FixedUpdateInterval());
    EXPECT_THAT(car.Skin().Position(), IsNear(car.transform.Position(), 0.4f));
    EXPECT_THAT(car.Skin().Forward(), IsNear(Vec3::Right, 0.01f));
    const auto shadows = ActiveNamed("CarShadow");
    ASSERT_EQ(shadows.size(), 4);
    EXPECT_THAT(shadows.back()->Forward(), IsNear(-Vec3::Forward, 0.01f)) << "a quarter turn on from its car";

    car.Remove(false);
    EXPECT_FALSE(car.Skin().object.IsActive());
    EXPECT_EQ(ActiveNamed("CarShadow").size(), 3);
}

TEST_F(Dressing, ACostumeIsWornOnlyWhenEnabledAndUnlockedAndStaysUprightOnARollingBall) {
    // Filled in while the level is being prepared and read after the throw, so it has to outlive
    // both lambdas.
    std::string model;
    const auto launch = [&](bool isEnabled, bool isUnlocked) {
        LaunchRoad("", "", [&] {
            Shared().gameConfigs->costumeShopEnabled = isEnabled;
            model = Shared().costumeContainer->At(0).Costume().Name();
            if (isUnlocked)
                Shared().costumeContainer->Purchase(0);
        });
        ThrowStraight();
        game->Wait(0.5f);
        return ActiveNamed(model);
    };
    EXPECT_TRUE(launch(true, false).empty());
    EXPECT_TRUE(launch(false, true).empty());

    const auto worn = launch(true, true);
    // Only the player's ball wears it so far; the two far clones do not.
    ASSERT_EQ(worn.size(), 1);
    for (int frame = 0; frame < 20; ++frame) {
        game->RunFrame();
        // Offset and facing are compared in world space on each frame, so a costume that rolled
        // with its ball would fail.
        EXPECT_THAT(worn[0]->Position() - Player().transform.Position(),
                    IsNear(Shared().costumeContainer->At(0).Offset(), 0.01f));
        EXPECT_THAT(worn[0]->Forward(), IsNear(Vec3::Forward, 0.01f));
    }
    AddCrowd(60, 30, 0);
    EXPECT_EQ(ActiveNamed(model).size(), 61);
}

}  // namespace
}  // namespace Cascade
