/*
 * Follows the camera and its rig through real runs and measures how they move with the balls. One
 * test samples each frame on a winding hill, looking for jolts and for a ball that leaves the road
 * or the screen. The others let the view settle, raise a shared signal and compare the place or
 * direction with the expected one.
 */
#include "run/RunTest.h"

#include "engine/render/Camera.h"
#include "run/camera/CameraMovement.h"
#include "run/camera/Follower.h"

#include <utility>

namespace Cascade {
namespace {

using Following = RunTest;

// The turns cancel out (35 - 70 + 35 = 0), so the view has to swing both ways, over a climb and a
// descent.
constexpr std::string_view WindingHill = R"({
    "road": [{"length": 14}, {"length": 16, "turn": 35, "rise": 4}, {"length": 24, "turn": -70, "rise": -6},
             {"length": 30, "turn": 35}],
    "clones": [{"distance": 11.5, "offset": 3.5}, {"distance": 50, "offset": 3.7}, {"distance": 84}]})";

TEST_F(Following, BallAndCameraGlideOverHillsAndRoundBends) {
    LaunchLevel(WindingHill);
    ThrowStraight();
    const Transform& mount = Find<CameraMovement>()->transform;
    Vec3 position = mount.Position(), velocity;
    for (int frame = 0; frame < 150; ++frame) {
        game->RunFrame();
        const Vec3 ball = Player().transform.Position();
        ASSERT_NEAR(ball.y, Container().GetDownPosition(ball), 0.02f) << frame;
        ASSERT_GT(Player().GetSpeed(), 5) << frame << ": caught on a seam";

        const Vec3 onScreen = Camera::Main()->WorldToScreen(ball);
        ASSERT_TRUE(game->host.screen.safeArea.Contains({onScreen.x, onScreen.y})) << frame;
        // Each exchange stores the new value and returns the old, so step is this frame's
        // movement.
        const Vec3 step = mount.Position() - std::exchange(position, mount.Position());
        // Limits the change between two steps, not the speed: a step of 0.30 followed by 0.36 the
        // same way differs by 0.06 and fails.
        ASSERT_LT((step - std::exchange(velocity, step)).Length(), 0.05f) << frame << ": a jolt";
    }
}

TEST_F(Following, WhileAimingTheViewTurnsWithTheAimAndOpeningTheShopSnapsIt) {
    LaunchRoad(R"({"distance": 22})");
    ThrowStraight();
    WaitForRun(RunState::Aiming);
    AimAt(30);
    EXPECT_THAT(Find<Follower>()->transform.Position(), IsNear(Player().transform.Position(), 1e-4f));

    Shared().onShopEnabled->Raise();
    const Vec3 looksAlong = Quat::Euler({45, 30, 0}) * Vec3::Forward;
    // No frame has run since the signal, so the view must already be in place rather than gliding
    // there.
    EXPECT_THAT(Find<CameraMovement>()->transform.Forward(), IsNear(looksAlong, 0.002f));
}

TEST_F(Following, TheRigKeepsHalfwayToTheCentreLineUntilTheFinishThenOnIt) {
    LaunchRoad();
    ThrowStraight();
    AddRollingBall({30, 4}, 0);
    // Stops the thrown ball, so that the one at rest at 30 stays the farthest.
    Player().Body().SetVelocity({});
    const Transform& rig = Find<Follower>()->transform;
    game->Wait(1.5f);
    // Half of the ball's offset of 4 and of its height of 0.5.
    EXPECT_THAT(rig.Position(), IsNear(Vec3{2, 0.25f, 30}, 0.02f));
    Shared().onTriggerFinish->Raise();
    game->Wait(1.5f);
    EXPECT_THAT(rig.Position(), IsNear(Vec3{0, 0, 30}, 0.02f));
}

}  // namespace
}  // namespace Cascade
