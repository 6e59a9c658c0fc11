/*
 * Plays a launched road holding one obstacle per case: balls are rolled at it with a known
 * distance, offset and speed, simulated time is stepped, and velocities, positions and active
 * flags are read back. LaunchWith has to come before Find or AddRollingBall, because those work on
 * the scene it launches. Waits are matched to the distances and speeds, so changing a start
 * position or speed means working out the waits and expected values again. The last case checks
 * launches that must throw.
 */
#include "run/RunTest.h"

#include "engine/core/UserError.h"
#include "engine/render/MeshRenderer.h"
#include "run/obstacles/BumperTrap.h"
#include "run/obstacles/FanObstacle.h"
#include "run/obstacles/FractureObstacle.h"
#include "run/obstacles/SpecialBall.h"
#include "run/obstacles/Stickman.h"

namespace Cascade {
namespace {

class Obstacles : public RunTest {
protected:
    void LaunchWith(std::string_view piece, const std::function<void()>& prepare = {}) {
        LaunchRoad("", piece, prepare);
    }

    /// Puts a ball of the run back at a distance, rolling straight ahead.
    void SendAgain(Ball& ball, float distance, float speed) {
        // The whole velocity is replaced and the offset goes back to 0, so sideways drift from the
        // first pass cannot leak into the second.
        ball.transform.SetPosition({0, 0.5f, distance});
        ball.Body().SetVelocity({0, 0, speed});
    }
};

TEST_F(Obstacles, ABumperKnocksABallBackButNotTwiceInARow) {
    LaunchWith(R"({"type": "BumperTrap", "distance": 25})");
    const Transform& head = *Find<BumperTrap>()->head;
    Ball& ball = AddRollingBall({23, 0}, 8);
    game->Wait(0.15f);
    // The knock changes the speed by 20 against the incoming 8, leaving about -12. A plain bounce
    // would give -8, which is what the second pass expects.
    EXPECT_NEAR(ball.Body().Velocity().z, 8 - 20, 0.7f);
    EXPECT_GT(head.LocalScale().x, 1.1f);
    game->Wait(0.5f);
    EXPECT_EQ(head.LocalScale(), Vec3::One);

    SendAgain(ball, 23, 8);
    game->Wait(0.2f);
    EXPECT_NEAR(ball.Body().Velocity().z, -8, 1) << "it only bounces off the post";
}

TEST_F(Obstacles, AFanBlowsOnlyWithinItsZoneAndNeverAgainOnceSwitchedOff) {
    LaunchWith(R"({"type": "FanObstacle", "distance": 25, "offset": -5.3, "yaw": 90})");
    Ball& ball = AddRollingBall({20, -3}, 25);
    game->Wait(0.1f);
    // After 0.1 s the ball is at about 20 + 2.5 = 22.5, still short of the wind, so the comparison
    // with 0 can be exact.
    EXPECT_EQ(ball.Body().Velocity().x, 0);
    game->Wait(0.25f);
    const float drift = ball.Body().Velocity().x;
    // Works out at 10 sideways. The later reading must be lower, which shows that the push has
    // stopped.
    EXPECT_NEAR(drift, 50 * 4.5f / 22.5f, 1.5f);
    game->Wait(0.1f);
    EXPECT_LT(ball.Body().Velocity().x, drift);

    SceneObject& fan = Find<FanObstacle>()->object;
    // Off and on again without a frame between, so a fan that restarts on activation would be
    // caught. In 0.4 s at 25 the ball covers 10 units, from 20 to 30, and so passes the fan at 25.
    fan.SetActive(false);
    fan.SetActive(true);
    SendAgain(ball, 20, 25);
    game->Wait(0.4f);
    EXPECT_EQ(ball.Body().Velocity().x, 0);
}

TEST_F(Obstacles, ACrowdInAFansWindComesToRest) {
    LaunchWith(R"({"type": "FanObstacle", "distance": 25, "offset": -5.3, "yaw": 90, "reach": 9.2})");
    StartRun();
    AddCrowd(20, 22, 8);
    // Raised by hand because no clone is hit here, and a run without a raise would end at rest
    // instead of going back to aiming.
    Shared().onCloneRaised->Raise();
    WaitUntil([&] { return game->Run() == RunState::Aiming; }, "the hand-over", 10);
}

TEST_F(Obstacles, ASpeedPadShovesABallPastTheCapForAWhileButNotTwiceInARow) {
    LaunchWith(R"({"type": "Speeder", "distance": 25, "powerDuration": 0.5})");
    Ball& ball = AddRollingBall({22, 0}, 26);
    game->Wait(0.15f);
    // 26 + 16.67 - 3 = 39.67, well above the 28 checked once the 0.5 s of power is over.
    EXPECT_NEAR(ball.GetSpeed(), 26 + 1000 / 60.0f - 3, 1);
    game->Wait(0.55f);
    EXPECT_LE(ball.GetSpeed(), 28);

    SendAgain(ball, 22, 20);
    game->Wait(0.3f);
    EXPECT_LT(ball.GetSpeed(), 20);
}

TEST_F(Obstacles, LavaSinksABallInsideItsPoolAndSparesOneThatPasses) {
    LaunchWith(R"({"type": "Lava", "distance": 25, "length": 4, "width": 4})");
    // The pool is 4 wide, so its edges lie 2 from the middle: one centre runs 0.2 inside an edge,
    // the other 0.2 outside the opposite one.
    const Ball &caught = AddRollingBall({22, 1.8f}, 28), &passing = AddRollingBall({22, -2.2f}, 28);
    WaitUntil([&] { return caught.IsFree(); }, "the lava");
    game->Wait(0.2f);
    EXPECT_LT(caught.transform.Position().y, 0);
    // The pool ends at 25 + 4 = 29, and the ball has to go down before that.
    EXPECT_LT(caught.transform.Position().z, 29);
    game->Wait(0.1f);
    EXPECT_FALSE(caught.object.IsActive());
    EXPECT_TRUE(passing.object.IsActive() && !passing.IsFree());
    EXPECT_FALSE(Status().IsEnded());
}

TEST_F(Obstacles, ASpecialBallPatrolsAtSixASecond) {
    LaunchWith(R"({"type": "SpecialBall", "distance": 25,
                   "points": [{"distance": 25, "offset": -3}, {"distance": 25, "offset": 3}]})");
    const Transform& ball = Find<SpecialBall>()->transform;
    // Fixes the phase of the patrol. From -3 to 3 is 6 units, or one second, so half a second
    // later the ball is at 0 facing right, and after two seconds it is back at -3.
    WaitUntil([&] { return ball.Position().x < -2.99f; }, "the first point");
    game->Wait(0.5f);
    EXPECT_NEAR(ball.Position().x, 0, 0.15f);
    EXPECT_THAT(ball.Forward(), IsNear(Vec3::Right, 0.01f));
    game->Wait(1.5f);
    EXPECT_NEAR(ball.Position().x, -3, 0.35f);
}

TEST_F(Obstacles, ASpecialBallBurstsOnceIntoTwiceACloneDownTheRoad) {
    LaunchWith(R"({"type": "SpecialBall", "distance": 25})");
    const auto raised = CountRaises(*Shared().onCloneRaised);
    // Two balls side by side arrive together, so a burst that reacts to each contact would show up
    // as a second raise.
    AddRollingBall({22, -0.6f}, 10);
    AddRollingBall({22, 0.6f}, 10);
    game->Wait(1);
    EXPECT_EQ(*raised, 1);
    EXPECT_EQ(Status().GetCollectedBallCount(), 21);
    EXPECT_FALSE(Find<SpecialBall>());
    const auto isAhead = [](const Ref<Ball>& ball) { return ball->transform.Position().z > 28; };
    EXPECT_GE(std::ranges::count_if(Container().Balls(), isAhead), 18);
}

TEST_F(Obstacles, ASpecialBallLooksLikeTheSkin) {
    // The first entry selects no skin, so look 0 is what an untouched launch must show.
    for (const auto& [skin, shown] : {std::pair("", 0), {"WHEEL", 1}, {"CAR", 2}}) {
        LaunchWith(R"({"type": "SpecialBall", "distance": 25})", [skin = skin, shown = shown] {
            if (shown > 0)
                SelectSkin(skin);
        });
        for (int look = 0; look < 3; ++look)
            EXPECT_EQ(Find<SpecialBall>()->skins[look]->IsActive(), look == shown) << skin << look;
    }
}

TEST_F(Obstacles, AStickmanFallsInOnePieceOnTheRoadAndIsTidiedAway) {
    LaunchWith(R"({"type": "Stickman", "distance": 25, "points": [{"distance": 40}, {"distance": 20}]})");
    const Stickman& stickman = *Find<Stickman>();
    const RigidBody& torso = *stickman.bodies.front();
    const Ball& ball = AddRollingBall({18, 0}, 20);
    // The bodies are kinematic until the hit, so this marks the moment the fall begins.
    WaitUntil([&] { return !torso.IsKinematic(); }, "the hit");
    EXPECT_GT(ball.Body().Velocity().z, 5);
    EXPECT_LT(stickman.renderer->material->color.r, 0.2f);
    const Vec3 hitAt = torso.Position();

    // Checked on every frame, not just at the end, because a limb could fly off and be pulled back
    // in between.
    for (int frame = 0; frame < 170; ++frame, game->RunFrame())
        for (const Ref<RigidBody>& body : stickman.bodies)
            ASSERT_LT(Distance(body->Position(), torso.Position()), 1.8f) << body->object.name << frame;
    EXPECT_GT(torso.Position().z, hitAt.z + 2);
    for (const Ref<RigidBody>& body : stickman.bodies)
        EXPECT_NEAR(body->Position().y, 0.5f, 0.5f) << body->object.name;

    // Tidying goes in two steps: the torso's object is switched off first, the stickman's own
    // object within the next 7 s.
    game->Wait(0.3f);
    EXPECT_FALSE(torso.object.IsActive());
    game->Wait(7);
    EXPECT_FALSE(stickman.object.IsActive());
}

TEST_F(Obstacles, ACrateWithstandsANudgeButShattersUnderAThrow) {
    LaunchWith(R"({"type": "FractureObstacle", "distance": 25})");
    const FractureObstacle& crate = *Find<FractureObstacle>();
    // At 2.9 the crate must hold. The same crate then takes the throw at 20, hence the ASSERT
    // before it.
    Ball& ball = AddRollingBall({23.5f, 0}, 2.9f);
    game->Wait(1);
    ASSERT_TRUE(crate.object.IsActive());

    SendAgain(ball, 20, 20);
    WaitUntil([&] { return !crate.object.IsActive(); }, "the crash");
    EXPECT_GT(ball.Body().Velocity().z, 12);
    game->Wait(3);
    // Starts as a point on the road at the crate's distance and grows with each piece. As min.y
    // starts at 0, it can only drop below that if a piece has sunk under the road.
    Bounds wreck{{0, 0, 25}, {0, 0, 25}};
    for (const Ref<RigidBody>& piece : crate.rigidbodies) {
        EXPECT_TRUE(piece->object.IsActive());
        wreck.Include(piece->Position());
    }
    EXPECT_GT(wreck.Size().x, 5);
    EXPECT_GE(wreck.min.y, 0);
    EXPECT_LT(wreck.max.y, 1.2f);

    game->Wait(7.1f);
    // IsActiveSelf asks about the piece's own flag, since a piece back under the inactive crate
    // could count as inactive through its parent alone.
    for (const Ref<RigidBody>& piece : crate.rigidbodies)
        EXPECT_TRUE(!piece->object.IsActiveSelf() && piece->transform.Parent() == &crate.transform);
}

TEST_F(Obstacles, ABadEntryIsRefusedByItsField) {
    // Each entry begins with the value of "type", as it is pasted right after that key, and may go
    // on with further fields. The last count is the smallest 32-bit int, whose negation does not
    // fit in an int.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("Stickman")", "points"},
        {R"("Stickman", "points": [])", "points"},
        {R"("SpecialBall", "points": [{"distance": 30, "offset": 9}])", "points[0]"},
        {R"("BumperTrap", "power": 0)", "power"},
        {R"("FanObstacle", "offset": 5, "yaw": 90)", "yaw"},
        {R"("FanObstacle", "offset": -5, "yaw": 90, "reach": 11)", "reach"},
        {R"("Speeder", "powerDuration": 3)", "powerDuration"},
        {R"("Lava", "offset": 3, "width": 8)", "width"},
        {R"("Lava", "respawn": {"distance": 27, "offset": 4})", "respawn"},
        {R"("FractureObstacle", "count": 7)", "count"},
        {R"("FractureObstacle", "count": -2147483648)", "count"},
    };
    for (const auto& [entry, field] : cases)
        EXPECT_THAT([&] { LaunchWith(Format(R"({{"distance": 25, "type": {}}})", entry)); },
                    testing::ThrowsMessage<UserError>(testing::HasSubstr(Format("pieces[0].{}", field))))
            << entry;
}

}  // namespace
}  // namespace Cascade
