/*
 * Launches levels from JSON and tests the built result through physics: where walls stand, how
 * balls behave against them, and what becomes of balls that leave the road or touch triggers. Most
 * tests launch a level, place balls by distance and offset along the road, let game time pass and
 * then measure. The tight, hilly road is shared by the tests that look for trouble at seams and
 * bends.
 */
#include "engine/core/UserError.h"
#include "engine/physics/Physics.h"
#include "run/Layers.h"
#include "run/road/RoadHandler.h"
#include "run/triggers/BallTrigger.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/LevelPlan.h"
#include "support/GameLevelTest.h"

namespace Cascade {
namespace {

/// Bends as tight as the format allows, both ways, with hills and a narrows. Its clones stand well aside.
constexpr std::string_view Winding = R"({
    "road": [{"length": 16, "width": 10}, {"length": 8, "turn": 40}, {"length": 16, "turn": -80, "rise": 4},
             {"length": 6, "width": 4}, {"length": 6, "width": 10}, {"length": 30, "turn": 60, "rise": -7}],
    "clones": [{"distance": 12, "offset": 4}, {"distance": 52, "offset": 4}]})";

class BuiltLevel : public GameLevelTest {
protected:
    static const RoadPath& Path() { return Find<RoadPathHandler>()->path; }

    // Sweeps a ball of radius 0.25 from half a unit above the road, seeing the wall layer alone.
    // The direction is relative to the road's heading at that spot, so Vec3::Right means across
    // the road even in a bend. The result is empty if nothing is hit within 30.
    static std::optional<SweepHit> CastAtWalls(RoadSpot from, Vec3 direction) {
        return Physics().SphereCast(Road().PointAt(from) + Vec3::Up / 2, 0.25f,
                                    Road().FacingAt(from.distance) * direction, 30,
                                    LayerMask::Of({Layers::Wall}));
    }
};

TEST_F(BuiltLevel, TheWallsStandWhereTheRailsAreSeen) {
    LaunchLevel(Winding);
    for (float distance = 1; distance < Road().Length(); distance += 0.7f) {
        for (const float side : {-1.0f, 1.0f}) {
            const std::optional<SweepHit> hit = CastAtWalls({distance}, Vec3::Right * side);
            ASSERT_TRUE(hit) << distance;
            // The rail belongs half a width to either side of the middle line. Heights are dropped
            // from the comparison because the sweep runs above the floor.
            const Vec3 edge = Road().PointAt({distance, side * Road().WidthAt(distance) / 2});
            EXPECT_THAT(hit->point.WithY(0), IsNear(edge.WithY(0), 0.3f)) << distance;
        }
    }
    // A sweep back from distance 5 must meet a wall at z 0, so the start of the road is closed
    // too.
    EXPECT_NEAR(CastAtWalls({5}, -Vec3::Forward).value().point.z, 0, 0.05f);
}

TEST_F(BuiltLevel, AFastBallHugsTheOutsideOfABendWithoutCatchingOnASeam) {
    LaunchLevel(R"({"road": [{"length": 14, "width": 8}, {"length": 35, "turn": 40}],
                    "clones": [{"distance": 30, "offset": 3}]})");
    // The turn is to the right, so the outside is the negative side. At -3.5 on a road 8 wide the
    // ball starts half a unit from the rail line.
    Ball& ball = AddRollingBall({14, -3.5f}, 50);
    ball.LockClampSpeed();
    game->Wait(0.6f);
    EXPECT_GT(ball.GetDistanceTravel(), 36);
    // Drag alone would leave 50 * exp(-drag * 0.6), so rubbing along the rail may cost at most 5%
    // on top of that. Catching on a seam would cost far more.
    EXPECT_GT(ball.GetSpeed(), 0.95f * 50 * std::exp(-ball.Body().drag * 0.6f));
}

TEST_F(BuiltLevel, ABallThatABurstShovesIntoARailComesBackOutEvenAtASeam) {
    LaunchLevel(Winding);
    for (float distance = 14; distance < EndOfOpenRoad(Road()); distance += 0.7f) {
        // The ball starts 0.3 beyond the edge of the road and is pushed further out at 8, as by a
        // crowd. The step of 0.7 moves the spot along so that seams are tried as well.
        Ball& ball = AddRollingBall({distance, Road().WidthAt(distance) / 2 + 0.3f}, 0);
        ball.Body().SetVelocity(Road().FacingAt(distance) * Vec3::Right * 8);
        game->Wait(0.1f);
        const Vec3 position = ball.transform.Position();
        EXPECT_LT(Distance(position, Container().GetPosition(position)), Road().WidthAt(distance) / 2)
            << distance;
        // Taken away so that it cannot push the next ball, which starts only 0.7 further on.
        ball.Remove(false);
    }
}

TEST_F(BuiltLevel, FastBallsStayBetweenTheRailsAndFreeOnesOnTheFloor) {
    LaunchLevel(Winding);
    // The fixed seed gives the same directions on each run, so a failure can be repeated.
    RandomGenerator random(3);
    std::vector<Ref<Ball>> balls;
    for (int i = 0; i < 60; ++i) {
        // The balls stand from 14 to 14 + 59 * 1.1 = 78.9, within the road's length of 82. Odd
        // ones go at 50 and stay with the crowd; even ones go at 10 and are released.
        Ball& ball = AddRollingBall({14 + i * 1.1f}, 0);
        ball.Body().SetVelocity(Quat::Yaw(random.Range(0, 360)) * Vec3::Forward * (i % 2 ? 50 : 10));
        ball.LockClampSpeed();
        if (i % 2 == 0)
            ball.Release();
        balls.emplace_back(ball);
    }
    for (int frame = 0; frame < 90; ++frame) {
        game->RunFrame();
        for (const Ref<Ball>& ball : balls) {
            const Vec3 position = ball->transform.Position();
            const Vec3 away = position - Path().PointAt(Path().ClosestDistance(position));
            // The road is at most 10 wide, so 5 from its middle line is the widest a ball may get.
            // This is checked on every frame, since a ball could slip out and come back.
            ASSERT_LT(away.WithY(0).Length(), 5);
            ASSERT_GT(away.y, ball->IsFree() ? 0.2f : -1);
        }
    }
}

TEST_F(BuiltLevel, PlainWallsBounceTheAimLine) {
    LaunchLevel(R"({"road": [{"length": 40, "width": 12}], "pieces": [
        {"type": "Block", "distance": 20, "offset": -4, "length": 2},
        {"type": "Island", "distance": 24, "width": 2, "length": 6},
        {"type": "Deflector", "distance": 20, "side": "right", "length": 6, "depth": 3}]})");
    // The road is straight, so z is the distance and x the offset. The block's near face is at 20
    // - 2/2 = 19, the island's at 24 - 6/2 = 21 and the island's left side at -2/2 = -1. Hit
    // points lie on the wall's surface, so the sweep's radius does not enter.
    EXPECT_NEAR(CastAtWalls({12, -4}, Vec3::Forward).value().point.z, 19, 0.05f);
    EXPECT_NEAR(CastAtWalls({12, 0}, Vec3::Forward).value().point.z, 21, 0.05f);
    EXPECT_NEAR(CastAtWalls({24, -4}, Vec3::Right).value().point.x, -1, 0.05f);
    // The face moves 3.45 across for 6 along, and its normal is square to that, pointing inwards
    // and back towards the start.
    const Vec3 face = Vec3{-6, 0, -3.45f}.Normalized();
    EXPECT_THAT(CastAtWalls({12, 4.5f}, Vec3::Forward).value().normal, IsNear(face, 0.02f));
}

TEST_F(BuiltLevel, ABallThatLeavesInAnyDirectionIsTakenAwayAndTheRunGoesOn) {
    LaunchLevel(Winding);
    for (const Vec3 way : {Vec3::Right, -Vec3::Right, Vec3::Forward, -Vec3::Forward, Vec3::Zero}) {
        Ball& ball = AddRollingBall({20}, 0);
        // Four balls are put well outside the level on its four sides. The fifth, with no
        // direction, is put beside the road and released, to leave by its own motion.
        ball.Body().MoveTo(way == Vec3::Zero ? Vec3{30, 0, 0}
                                             : Vec3{0, 0, 50} + way * (way.x != 0 ? 40 : 90));
        if (way == Vec3::Zero)
            ball.Release();
        // The outward speed is set again at each poll, so nothing can bring the ball back. A free
        // ball keeps its own velocity.
        const auto isTaken = [&] {
            ball.Body().SetVelocity(ball.IsFree() ? ball.Body().Velocity() : way * 25);
            return !ball.object.IsActive();
        };
        EXPECT_TRUE(game->WaitUntil(isTaken, 4));
    }
    // One ball is left, the one that the level itself began with, so losing the five others must
    // not end the run.
    EXPECT_EQ(game->ActiveBalls(), 1);
    EXPECT_FALSE(HasEnded());
}

TEST_F(BuiltLevel, AClaimTriggerPaysAndThenRemovesAndAHoleTriggerFrees) {
    LaunchLevel(Winding);
    Ball& ball = AddRollingBall({20}, 0);
    // The kind cannot be deduced from an argument, hence the explicit operator() calls below. The
    // barrier lasts until the lambda returns, by which time the collider is marked as a trigger
    // and the trigger component is in place.
    const auto addTrigger = [&]<class Kind>() {
        SceneObject& object = SceneObject::Create("Trigger");
        object.transform.SetPosition(ball.transform.Position());
        const WakeBarrier barrier;
        object.Add<BoxCollider>().isTrigger = true;
        object.Add<Kind>();
    };
    addTrigger.operator()<HoleTrigger>();
    addTrigger.operator()<MoneyClaimTrigger>();
    game->Wait(0.4f);
    EXPECT_TRUE(ball.IsFree());
    EXPECT_EQ(Shared().currency->CurrentCurrency(), 0);
    // The checks fall at 0.4, 1.8 and 2.1 seconds: freed but unpaid, then paid but still there,
    // then gone. Payment must therefore come before removal.
    game->Wait(1.4f);
    EXPECT_FLOAT_EQ(Shared().currency->CurrentCurrency(), Shared().upgradeConfigs->Income().GetValue());
    EXPECT_TRUE(ball.object.IsActive());
    game->Wait(0.3f);
    EXPECT_FALSE(ball.object.IsActive());
}

TEST_F(BuiltLevel, AGapInTheLevelsNumbersIsRefused) {
    namespace fs = std::filesystem;
    // The first launch is needed for the shared content folder, which is copied so that the
    // renaming leaves the real levels alone.
    Launch();
    const TemporaryFolder content;
    fs::copy(Shared().contentFolder, content.path, fs::copy_options::recursive);
    fs::rename(content.path / "levels/Level1.json", content.path / "levels/Level999.json");
    options.contentFolder = content.path;
    EXPECT_THAT([&] { Launch(); },
                testing::ThrowsMessage<UserError>(testing::HasSubstr("Level1.json is missing")));
}

}  // namespace
}  // namespace Cascade
