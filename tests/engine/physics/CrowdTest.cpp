/*
 * Compares crowds of balls with a slower but plainer reference. One test plays the same pile-up
 * twice, with and without the short cut for plain balls, and compares the motion. The other counts
 * overlapping pairs by brute force and demands at least as many contact events from the next
 * frame.
 */
#include "PhysicsTest.h"
#include "engine/math/Random.h"

namespace Engine {
namespace {

using CrowdTest = PhysicsTest;

TEST_F(CrowdTest, RollingBallsMoveAsTheGeneralSolverWouldMoveThem) {
    // Off its centre by a hair, a ball no longer takes the short cut.
    const auto play = [&](Vec3 center) {
        world.emplace(host);
        std::vector<RigidBody*> balls;
        for (int i = 0; i < 6; ++i) {
            const WakeBarrier barrier;
            // Neighbours are about 0.85 apart and 1 across, so the row starts overlapped. The
            // first ball rams it at 9, and masses of 1 to 3 keep the impacts uneven.
            RigidBody& ball =
                *balls.emplace_back(&AddBall({i % 2 * 0.05f, 0, i * 0.85f}, {0, 0, i ? 0 : 9.0f}));
            ball.mass = 1 + i % 3;
            ColliderOf(ball).center = center;
            ColliderOf(ball).bounce = 0.5f;
        }
        for (int frame = 0; frame < 20; ++frame) {
            balls.back()->AddForce({0, 0, -200});
            RunFrames(1);
        }
        std::vector<Vec3> motion;
        // The values are copied out because the next play destroys these balls. Each ball adds two
        // entries, position then velocity, which is why i / 2 names the ball below.
        for (const RigidBody* ball : balls)
            motion.insert(motion.end(), {ball->Position(), ball->Velocity()});
        return motion;
    };
    const std::vector<Vec3> rolling = play({}), general = play({0, 1e-6f, 0});
    for (std::size_t i = 0; i < rolling.size(); ++i)
        EXPECT_LT(Distance(rolling[i], general[i]), 0.01f) << "ball " << i / 2;
}

TEST_F(CrowdTest, NoTouchIsMissedAmongBallsThatComeGoAndJump) {
    std::vector<RigidBody*> balls;
    const auto anywhere = [] { return Vec3{Random().Range(-6.0f, 6.0f), 0, Random().Range(-6.0f, 6.0f)}; };
    int heard = 0;
    for (int i = 0; i < 80; ++i) {
        balls.push_back(&AddBall(anywhere(), anywhere()));
        ColliderOf(*balls.back()).onCollisionStay.Subscribe(owner, [&](const Collision&) { ++heard; });
    }
    for (int frame = 0; frame < 200; ++frame) {
        // Strides of 7 and 3 share no factor with 80, so within 80 frames each ball is both
        // switched and moved.
        SceneObject& switched = balls[frame * 7 % balls.size()]->object;
        switched.SetActive(!switched.IsActive());
        balls[frame * 3 % balls.size()]->MoveTo(anywhere());
        int touching = 0;
        for (const RigidBody* a : balls)
            for (const RigidBody* b : balls)
                touching += a != b && a->IsRunning() && b->IsRunning() && !a->IsAsleep() &&
                            Distance(a->Position(), b->Position()) < 1;
        heard = 0;
        RunFrames(1);
        // More may be heard than counted, since balls can also meet during the step. Fewer would
        // mean a missed touch.
        ASSERT_GE(heard, touching) << "in frame " << frame;
    }
}

}  // namespace
}  // namespace Engine
