/*
 * Sends balls over each set piece and checks that they come out again, that whatever the piece
 * borrowed from the run is given back on time, and that the level can still be won. The
 * parameterised ride watches every frame through onFrame, gathers slots and times in local
 * records, and judges them once the run is back at aiming; a bot then plays the level out. Single
 * cases cover latecomers, early endings and refused values. Place and SendBalls need a launched
 * level, and the expected delays count from the first ball caught again after its release.
 */
#include "engine/core/UserError.h"
#include "engine/physics/Physics.h"
#include "playtest/Bot.h"
#include "run/aiming/MovementController.h"
#include "run/balls/BallController.h"
#include "run/camera/Follower.h"
#include "run/pieces/Ramp.h"
#include "run/pieces/SpiralMovement.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/LevelPlan.h"
#include "services/remote/RemoteConfig.h"
#include "support/GameLevelTest.h"
#include "support/WorldTest.h"

#include <set>

namespace Cascade {
namespace {

/// The whole game on a road 10 wide, with one set piece.
class SetPieceTest : public GameLevelTest {
protected:
    static constexpr float PieceDistance = 44;

    // The piece's text goes in raw between the braces of its entry, after the distance. It can
    // therefore close that entry and open another, as the Stair case among the refused values
    // does.
    static std::string LevelWith(std::string_view piece, float turn = 0) {
        return Format(
            R"({{"road": [{{"length": 12, "width": 10}}, {{"length": 30, "turn": {}}}, {{"length": 110}}],
                           "clones": [{{"distance": 43, "offset": 4.2}},
                                      {{"distance": 82, "formation": "row", "count": 3}},
                                      {{"distance": 121, "formation": "row", "count": 3}}],
                           "pieces": [{{"distance": {}, {}}}]}})",
            turn, PieceDistance, piece);
    }

    /// Starts the run, with clones that no ball can hit.
    void LaunchPiece(std::string_view type, float turn = 0) {
        // The clones exist only after the launch, and their colliders go off before the throw, so
        // no accidental hit can raise onCloneRaised or add balls.
        LaunchLevel(LevelWith(Format(R"("type": "{}")", type), turn));
        for (const Ref<Ball>& clone : Container().Clones())
            clone->BaseCollider().SetEnabled(false);
        ThrowStraight();
    }

    // The pose comes from the road itself, so the same offset and speed work on a turned road too.
    static void Place(Ball& ball, float distance, float offset, float speed) {
        const Quat facing = Container().GetRotationAtDistance(distance);
        ball.Body().MoveTo(Container().GetPointAtDistance(distance) + facing * Vec3{offset, 0.5f, 0});
        ball.Body().SetVelocity(facing * Vec3::Forward * speed);
        Container().SetBallValues(ball);
    }

    /// The player's ball in front, and the rest in close rows behind it.
    void SendBalls(int count, float speed) {
        constexpr int PerRow = 9;
        constexpr float Spacing = 1.05f, Front = PieceDistance - 1;
        Place(Player(), Front, 1, speed);
        // With 200 balls, 199 follow the player's: 22 full rows and one ball in row 23, at 43 - 23
        // * 1.05 = 18.85, so the tail starts inside the bend.
        for (int i = 0; i < count - 1; ++i)
            AddRollingBall({Front - (i / PerRow + 1) * Spacing, (i % PerRow - PerRow / 2) * Spacing}, speed);
    }
};

struct Piece {
    std::string_view type;
    float length;  ///< On the ground plan.
    float share;   ///< Of a crowd that it carries through, at least. The tail misses a piece that works once.
    /// Seconds from the first ball's re-capture; absent for what the piece never takes.
    std::optional<float> rigBack, cleanUpBack, holdBack;
};

// An empty delay and 0 mean different things: empty demands that the thing is never taken, 0 that
// it is back at the moment of the first re-capture. Delays left out at the end of a row are empty.
constexpr Piece Pieces[] = {
    {"SpiralMovement", 2, 0.95f, 0.5f, 0.5f, 0.75f},
    {"VortexMovement", 20, 0.95f},
    {"FanZone", 20, 0.9f, 0.5f, 0.5f, 1},
    {"Ramp", 20, 0.9f, 0.5f, 0.5f, 1},
    {"Hole", 23, 0.6f, {}, 0, 0},
    {"Stair", 17, 0.9f},
};

struct Throng {
    int balls;
    float speed;
    float turn;  ///< Of the road before the piece.
};

// Lone balls test a fast, a slow and a turned approach, and the crowds test how many a piece
// carries at once.
constexpr Throng Throngs[] = {{1, 28, 0}, {1, 5, 0}, {1, 15, -30}, {200, 26, 0}, {200, 26, 30}};

/// When something that a piece takes from the run was last given back.
struct Loan {
    // Must be called every frame, as it reacts to the change from out to in. For out, out, in, in
    // the time is taken at the third call; a later loan overwrites it, so the last return counts.
    void Note(bool isOut) {
        if (std::exchange(wasOut, isOut) && !isOut)
            returnedAt = Time::Elapsed();
    }

    void ExpectBack(std::optional<float> delay, double since, std::string_view what) const {
        EXPECT_FALSE(wasOut) << what;
        // Stops here on a mismatch, so a missing return time is never dereferenced below.
        ASSERT_EQ(returnedAt.has_value(), delay.has_value()) << what;
        if (delay) {
            EXPECT_NEAR(*returnedAt - since, *delay, 2.5 * Time::FixedDelta) << what;
        }
    }

    bool wasOut = false;
    std::optional<double> returnedAt;
};

class SetPieceRideTest : public SetPieceTest,
                         public testing::WithParamInterface<std::tuple<Piece, Throng>> {};

TEST_P(SetPieceRideTest, BallsGetThroughEverythingIsHandedBackOnTimeAndTheLevelCanBeWon) {
    const auto [piece, throng] = GetParam();
    LaunchPiece(piece.type, throng.turn);
    Shared().gameConfigs->ballDestroyDistance = 1000;  // So that a missing ball is one that fell off.
    SendBalls(throng.balls, throng.speed);
    const Vec3 start = Container().GetPointAtDistance(PieceDistance);
    // The road runs straight after the bend, so the dot product with this direction is the
    // progress past the piece on the ground plan, and height lost on the way does not count.
    const Vec3 onward = Quat::Yaw(throng.turn) * Vec3::Forward;
    int clonesRaised = 0;
    // Subscribed before the raise by hand further down, so that one is counted as well.
    Shared().onCloneRaised->Subscribe(owner, [&] { ++clonesRaised; });

    Loan rig, cleanUp, hold;
    // Slots of the balls seen free, and of those that were later caught and got past the piece.
    // Being sets, they count a ball once however many frames it shows up in.
    std::set<std::size_t> released, through;
    std::optional<double> firstCaught;
    Subscription watch = game->onFrame.Subscribe(owner, [&, piece = piece] {
        rig.Note(!Find<Follower>()->IsFollowing());
        cleanUp.Note(!BallController::Instance->IsAutoDestroying());
        hold.Note(Find<MovementController>()->IsManuelInputLocked());
        for (const Ref<Ball>& ball : Container().Balls()) {
            if (ball->IsFree()) {
                released.insert(ball->Slot());
            } else if (released.contains(ball->Slot())) {
                // Keeps the first time and ignores later catches, as all three delays are measured
                // from it.
                firstCaught = firstCaught.value_or(Time::Elapsed());
                if (Dot(ball->transform.Position() - start, onward) > piece.length)
                    through.insert(ball->Slot());
            }
        }
    });
    // A throw that raises no clone would end the run where it rests.
    Shared().onCloneRaised->Raise();
    WaitUntil([&] { return game->Run() == RunState::Aiming; }, "the next throw", 15);
    // Gives late returns time to be noted before the loans are judged.
    game->Wait(4);
    ASSERT_TRUE(firstCaught);
    // The bot's play runs frames too and would go on changing the loans and sets.
    watch.Dispose();

    rig.ExpectBack(piece.rigBack, *firstCaught, "the rig");
    cleanUp.ExpectBack(piece.cleanUpBack, *firstCaught, "the clean-up");
    hold.ExpectBack(piece.holdBack, *firstCaught, "hold-to-stop");
    // One raise is the test's own. Pieces that lock the input add a second, and the Hole is among
    // them, because its delay of 0 still counts as a value.
    EXPECT_EQ(clonesRaised, piece.holdBack ? 2 : 1);
    EXPECT_EQ(game->ActiveBalls(), throng.balls);
    // For 200 balls and a share of 0.9 more than 180 must get through; for a single ball any share
    // below 1 demands that very ball.
    EXPECT_GT(through.size(), throng.balls * piece.share);
    for (const Ref<Ball>& ball : Container().Balls()) {
        const Vec3 position = ball->transform.Position();
        const float height = position.y - Container().GetDownPosition(position);
        // A latecomer that the crowd stops on the last step stays free, lying a little under the path.
        const bool liesOnAStep = piece.type == "Stair" && height < 0.1f && height > -0.8f;
        EXPECT_TRUE(liesOnAStep || (!ball->IsFree() && std::abs(height) < 0.3f)) << height;
    }

    // The bot needs clones it can hit in order to win.
    for (const Ref<Ball>& clone : Container().Clones())
        clone->BaseCollider().SetEnabled(true);
    const BotReport report = Play(*game, BotStyle::Aimed);
    EXPECT_EQ(report.run, RunState::Won);
    EXPECT_EQ(report.escaped, 0);
}

// Every piece meets every throng. Test names must be unique, and the suffix does not tell left
// from right, so two throngs with equal balls and speed must not differ merely in the sign of
// their turn.
INSTANTIATE_TEST_SUITE_P(Every, SetPieceRideTest,
                         testing::Combine(testing::ValuesIn(Pieces), testing::ValuesIn(Throngs)),
                         [](const auto& info) {
                             const Throng throng = std::get<Throng>(info.param);
                             return Format("{}_{}_at_{}{}", std::get<Piece>(info.param).type, throng.balls,
                                           throng.speed, throng.turn == 0 ? "" : "_turned");
                         });

TEST_F(SetPieceTest, ARampLetsGoOfALatecomerOnceItHasLandedAndLaterSwitchesItselfOff) {
    LaunchPiece("Ramp");
    SendBalls(1, 20);
    const Ref<Ramp> ramp = Find<Ramp>();
    game->Wait(2.5f);

    Ball& latecomer = AddRollingBall({PieceDistance - 1}, 20);
    // Keeps the clean-up from removing the latecomer, which starts far behind the player's ball.
    BallController::Instance->DisableAutoDestroy();
    WaitUntil([&] { return latecomer.transform.Position().y > 4; }, "the latecomer to fly", 1);
    WaitUntil([&] { return !latecomer.IsFree(); }, "the latecomer to land", 2);
    // Freed by hand after landing: a ramp that still kept track of the ball would catch it again
    // within the 0.2 s.
    latecomer.Release();
    game->Wait(0.2f);
    EXPECT_TRUE(latecomer.IsFree());

    EXPECT_TRUE(ramp->object.IsActive());
    game->Wait(3.5f);
    EXPECT_FALSE(ramp->object.IsActive());
}

TEST_F(SetPieceTest, AFanZoneAndAHoleTakeNoBallOnceTheyAreSpent) {
    for (const std::string_view type : {"FanZone", "Hole"}) {
        LaunchPiece(type);
        SendBalls(1, 20);
        game->Wait(2.5f);
        BallController::Instance->DisableAutoDestroy();
        Ball& latecomer = AddRollingBall({PieceDistance - 1}, 20);
        // The wait is meant to run out. At 20 the ball covers about 10 units in 0.5 s and so rolls
        // well past the piece's start, 1 unit ahead of it.
        EXPECT_FALSE(game->WaitUntil([&] { return latecomer.IsFree(); }, 0.5f)) << type;
    }
}

TEST_F(SetPieceTest, ASpiralLeavesItsBallsToFallWhenTheGameEnds) {
    LaunchPiece("SpiralMovement");
    SendBalls(1, 20);
    game->Wait(1);
    Shared().onGameEnded->Raise();
    const Vec3 rig = Find<Follower>()->transform.Position();
    game->Wait(0.5f);
    // Compared exactly, since a spiral still steering the rig after the end of the game would move
    // it at least a little.
    EXPECT_EQ(Find<Follower>()->transform.Position(), rig);
}

TEST_F(SetPieceTest, ABallBornInMidAirInASpiralOrAVortexIsTakenThroughIt) {
    for (const std::string_view type : {"SpiralMovement", "VortexMovement"}) {
        LaunchPiece(type);
        Ball& born = AddRollingBall({PieceDistance - 1}, 0);
        // Moved 6 past the piece's start and 3 to the side, so the ball has not come in through
        // the entrance and must be noticed where it is.
        born.Body().MoveTo({-3, 0.5f, PieceDistance + 6});
        EXPECT_TRUE(game->WaitUntil([&] { return born.IsFree(); }, 0.1f)) << type;
    }
}

TEST_F(SetPieceTest, ABurstWhoseCloneRidesInLeavesNoBallHangingInTheAir) {
    for (const std::string_view type : {"SpiralMovement", "VortexMovement"}) {
        // Launched without LaunchPiece, so the clones keep their colliders and the one at 43 can
        // burst.
        LaunchLevel(LevelWith(Format(R"("type": "{}")", type)),
                    [] { RemoteConfig::GetInstance().Set("start_count_upgrade_value", "80"); });
        ThrowStraight();
        // Lined up with the clone at offset 4.2, 3 units ahead. At 28 the ball gets there in about
        // 0.1 s, so the new balls appear right at the mouth of the piece.
        Place(Player(), PieceDistance - 4, 4.2f, 28);
        game->Wait(1.5f);
        ASSERT_GT(game->ActiveBalls(), 60) << type;
        // The road is 10 wide, so a ball that is not free yet more than 5 from the middle would be
        // hanging beside it.
        for (const Ref<Ball>& ball : Container().Balls())
            EXPECT_TRUE(ball->IsFree() || std::abs(ball->transform.Position().x) < 5) << type;
    }
}

TEST_F(SetPieceTest, AVortexForgetsABallThatIsBackOnTheRoadEarly) {
    LaunchPiece("VortexMovement");
    SendBalls(1, 20);
    Ball& ball = Player();
    WaitUntil([&] { return ball.IsFree(); }, "the vortex", 1);
    ball.Recapture();
    Place(ball, 100, 0, 10);
    game->Wait(0.1f);
    // By now the ball is at about 101, far beyond the piece. A vortex that still had it on its
    // list would take hold of it once it is free and spoil its forward roll.
    ball.Release();
    game->Wait(0.2f);
    EXPECT_GT(ball.Body().Velocity().z, 0);
}

TEST_F(SetPieceTest, ABallCannotRollBackOffTheFootOfASpiral) {
    LaunchPiece("SpiralMovement");
    Ball& ball = Player();
    // Finds the road distance of the spiral's foot from a point in the world, then sends the ball
    // backwards from there. Within a second it must have turned round, at rest height: -42 + 0.5 =
    // -41.5.
    Place(ball, Container().GetClosestDistance({0, -42, PieceDistance + 8}), 0, -25);
    game->Wait(1);
    EXPECT_GT(ball.Body().Velocity().z, 0);
    EXPECT_NEAR(ball.transform.Position().y, -41.5f, 0.01f);
}

TEST_F(SetPieceTest, ValuesThatCannotWorkAreRefusedByName) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("type": "SpiralMovement", "quality": 0)", "quality"},
        {R"("type": "SpiralMovement", "repeat": 0)", "repeat"},
        {R"("type": "SpiralMovement", "repeat": 1.5)", "repeat"},
        {R"("type": "VortexMovement", "quality": -1)", "quality"},
        {R"("type": "VortexMovement", "repeat": 0)", "repeat"},
        {R"("type": "FanZone", "curve": [[0, 1], [0.5, 0], [1, 1]])", "curve"},
        {R"("type": "Ramp", "speed": 5)", "speed"},
        {R"("type": "Hole", "offset": 1)", "offset"},
        {R"("type": "Stair"}, {"type": "Hole", "distance": 30)", "distance"},
    };
    Launch();
    for (const auto& [piece, field] : cases)
        EXPECT_THAT([piece = piece] { LevelPlan(Json::Parse(LevelWith(piece), "Level9.json")); },
                    testing::ThrowsMessage<UserError>(
                        testing::ContainsRegex(Format("Level9.json: pieces...\\.{}", field))))
            << piece;
}

using HelixTest = WorldTest;

TEST_F(HelixTest, ItWindsAnticlockwiseFromItsOffsetAndStopsAtItsEnd) {
    SceneObject& object = SceneObject::Create("spiral");
    object.SetActive(false);
    object.transform.SetPose({0, 0, 100}, Quat::Yaw(30));
    auto& helix = object.Add<SpiralMovement>();
    helix.radiusCurve = {{{0.5f, 1}, {1, 0.5f}}};

    // The helix winds around x 0, z 100 with a radius of 16. By 0.125 it has made a quarter turn
    // and dropped 5, which makes two turns and 40 down at 1.
    EXPECT_THAT(helix.PointAt(0), IsNear(Vec3{16, 0, 100}, 1e-3f));
    EXPECT_THAT(helix.PointAt(0.125f), IsNear(Vec3{0, -5, 116}, 1e-3f));
    // 1.5 lies past the end and gives the point at 1: two full turns back to the starting side, 40
    // down, with the radius halved by the curve to 8.
    EXPECT_THAT(helix.PointAt(1.5f), IsNear(Vec3{8, -40, 100}, 1e-3f));
}

}  // namespace
}  // namespace Cascade
