/*
 * Runs small worlds of balls, boxes and joints for some frames and compares the outcome with
 * values worked out by hand. The fixture's helpers build the scene, RunFrames and RunFor advance
 * it, and Physics() answers sweeps and gives the state hash. A ball from AddBall keeps its height
 * unless a test passes Freeze::Nothing, so flat motion needs no ground. The expected numbers rest
 * on steps of 1/60 s and a gravity of 9.81. Where a test replaces `world`, references into the
 * former one must not be used again.
 */
#include "PhysicsTest.h"
#include "engine/physics/Joint.h"

namespace Engine {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, AnImpulseActsAtOnceAndAForceForOneStep) {
    RigidBody& ball = AddBall({});
    ball.mass = 2;
    ball.AddForce({0, 8, 4}, ForceMode::Impulse);
    // Impulse over mass gives {0, 4, 2}, and the frozen height drops the 4.
    EXPECT_EQ(ball.Velocity(), (Vec3{0, 0, 2}));

    ball.AddForce({120, 0, 0});
    EXPECT_EQ(ball.Velocity(), (Vec3{0, 0, 2}));
    RunFrames(3);
    // A force waits for the next step and is then spent: 120 / 2 / 60 adds 1 to x. Were it kept
    // for all three frames, x would be 3.
    EXPECT_THAT(ball.Velocity(), IsNear(Vec3{1, 0, 2}, 1e-4f));
}

TEST_F(BodyTest, DragSlowsItUntilItFallsAsleep) {
    RigidBody& ball = AddBall({}, {0, 0, 10});
    ball.drag = 2;
    RunFor(1);
    // Drag is a rate of decay, so a drag of 2 leaves 10 * e^-2, about 1.35, after a second.
    EXPECT_NEAR(ball.Velocity().z, 10 * std::exp(-2.0f), 0.01f);
    RunFor(5);
    EXPECT_TRUE(ball.IsAsleep());
    // Decay alone never reaches 0, and after 6 s about 0.00006 would be left. Falling asleep is
    // what makes the velocity exactly zero.
    EXPECT_EQ(ball.Velocity(), Vec3::Zero);
}

TEST_F(BodyTest, AnExplosionPushesAwayFromItsLoweredCentreAndFadesToItsRadius) {
    RigidBody &near = AddBall({3, 0, 0}, {}, Freeze::Nothing),
              &far = AddBall({0, 0, 13}, {}, Freeze::Nothing);
    for (RigidBody* ball : {&near, &far})
        ball->AddExplosion(20, {}, 12, 4, ForceMode::Impulse);
    // The direction comes from the centre lowered by 4, so it is {3, 4, 0} / 5. The strength fades
    // with the distance to the real centre: 20 * (1 - 3 / 12) = 15. Together they give {9, 12, 0}.
    // The far ball is 13 away, past the radius of 12.
    EXPECT_THAT(near.Velocity(), IsNear(Vec3{9, 12, 0}, 1e-4f));
    EXPECT_EQ(far.Velocity(), Vec3::Zero);
}

TEST_F(BodyTest, MovingItOverridesAFrozenHeightAndKeepsItsVelocity) {
    RigidBody& ball = AddBall({}, {0, 0, 6});
    RunFrames(2);
    ball.MoveTo({1, 5, 0});
    RunFrames(10);
    // Ten steps at speed 6 add 1 to z, counted from the new place. The 0.2 covered before the move
    // is gone.
    EXPECT_THAT(ball.Position(), IsNear(Vec3{1, 5, 1}, 1e-4f));
}

TEST_F(BodyTest, AFrozenBallIgnoresTheGroundAndIsSeenToRoll) {
    AddGround();
    // The ball is 0.5 in radius, so at height 0.3 it starts sunk 0.2 into the ground.
    RigidBody& ball = AddBall({0, 0.3f, 0}, {0, 0, Pi / 4});
    int touches = 0;
    ColliderOf(ball).onCollisionEnter.Subscribe(owner, [&](const Collision&) { ++touches; });
    RunFor(1);
    EXPECT_EQ(touches, 0);
    // Rolling turns it by distance over radius: (Pi / 4) / 0.5 is a quarter turn in one second,
    // which tips its top forward.
    EXPECT_THAT(ball.transform.Up(), IsNear(Vec3::Forward, 0.01f));

    ball.SetFrozen(Freeze::Nothing);
    RunFor(1);
    EXPECT_EQ(touches, 1);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.01f);
}

TEST_F(BodyTest, ASleeperFallsWhenItsGroundIsTakenAway) {
    BoxCollider& ground = AddGround();
    RigidBody& ball = AddBall({0, 0.5f, 0}, {}, Freeze::Nothing);
    RunFor(3);
    ASSERT_TRUE(ball.IsAsleep());
    ground.object.SetActive(false);
    RunFor(1);
    // A second of free fall covers about 4.9, from 0.5 to about -4.4. A ball still asleep would
    // have stayed at 0.5.
    EXPECT_LT(ball.Position().y, -4);
}

TEST_F(BodyTest, ASleeperIsWokenByABallAndByATweenedBody) {
    RigidBody &hit = AddBall({0, 0, 3}), &shoved = AddBall({10, 0, 3}), &pusher = AddBall({10, 0, 0});
    pusher.SetKinematic(true);
    hit.Sleep();
    shoved.Sleep();
    // These frames show that the sleepers stay put while nothing reaches them, since both must
    // still be at z = 3 for what follows.
    RunFrames(5);

    AddBall({}, {0, 0, 10});
    Tweens::MoveAtSpeed(owner, pusher.transform, {10, 0, 5}, 6).SetEase(Ease::Linear);
    RunFor(1);
    // Equal masses that bounce in full swap their speeds, so the sleeper leaves with the whole 10.
    EXPECT_THAT(hit.Velocity(), IsNear(Vec3{0, 0, 10}, 0.01f));
    // The pusher stops at z = 5, and mere shoving would leave the ball one diameter ahead, at 6.
    // Going beyond that shows that it also took up speed from a body moved by its transform.
    EXPECT_GT(shoved.Position().z, 6);
}

TEST_F(BodyTest, NoBallPassesAThinWallAtSpeed50AndEachComesOffItLikeLight) {
    AddBox({}, {4000, 4, 0.1f});
    std::vector<std::pair<RigidBody*, Vec3>> thrown;
    for (int i = 0; i < 100; ++i) {
        const Vec3 velocity = Quat::Yaw(i * 0.7f) * Vec3::Forward * 50;
        // At speed 50 a ball covers 0.83 in a step, many times the wall's thickness. Starts
        // shifted by 0.013 make the moment of impact fall at different points within a step.
        thrown.emplace_back(&AddBall({i * 10.0f - 500, 0, -2 - i * 0.013f}, velocity), velocity);
    }
    RunFrames(20);
    for (const auto& [ball, velocity] : thrown)
        EXPECT_THAT(ball->Velocity(), IsNear(Reflect(velocity, Vec3::Forward), 0.01f));
}

TEST_F(BodyTest, ACrowdCannotSqueezeItsFrontRowIntoAWall) {
    AddBox({0, 0, 4}, {30, 4, 8});
    // The inner faces stand at x = -2 and x = 2, which leaves a channel 4 wide for rows of three
    // balls. The end wall's face is at z = 0.
    for (const float side : {-6.0f, 6.0f})
        AddBox({side, 0, -100}, {8, 4, 220});
    std::vector<RigidBody*> balls;
    for (int i = 0; i < 300; ++i)
        balls.push_back(&AddBall({i % 3 * 1.2f - 1.2f, 0, -1 - i * 0.4f}));
    // A force lasts for one step, so the push has to be renewed in each. The load of the whole
    // queue then rests on the front row.
    world->everyPhysicsStep.Subscribe(owner, [&] {
        for (RigidBody* ball : balls) {
            ball->AddForce({0, 0, 50});
            ball->LimitSpeed(25);
        }
    });
    RunFor(6);
    // Only centres are tested: a ball may be pressed into a wall by less than its radius, but its
    // middle must not pass the face.
    EXPECT_TRUE(std::ranges::all_of(balls, [](const RigidBody* ball) {
        return ball->Position().z < 0 && std::abs(ball->Position().x) < 2;
    }));
}

TEST_F(BodyTest, BallsDoNotCatchOnTheSeamsOfAWall) {
    for (const float bend : {0.0f, -1.5f, 1.5f}) {
        for (int i = 0; i < 60; ++i) {
            // Each throw gets a new world, so neither the previous ball nor its wall can disturb
            // it.
            world.emplace(host);
            AddWall(20, bend);
            const float speed = i % 2 ? 50 : 20;
            // Ball 0 starts exactly touching the face, and later ones start up to 0.65 away from
            // it. With angles from 0 to 44 degrees this spreads the impacts over the boxes and the
            // seams between them.
            RigidBody& ball =
                AddBall({-0.5f - i * 0.011f, 0, 1}, Quat::Yaw(i * 0.75f) * Vec3::Forward * speed);
            RunFrames(30);
            // Against a straight wall the ball may stray half a degree from its throw. A bend of
            // 1.5 allows 52.5 degrees more, because bouncing along a curve rightly turns the ball.
            // A ball caught on a seam would lose far more of its forward speed.
            EXPECT_GT(ball.Velocity().z, speed * std::cos(Radians(i * 0.75f + 35 * std::abs(bend) + 0.5f)))
                << "bend " << bend << ", throw " << i;
        }
    }
}

TEST_F(BodyTest, BallsBornOnOneSpotSpreadAllRoundWithoutGainingSpeed) {
    std::vector<RigidBody*> balls;
    // Balls with the same centre have no direction in which to part. Those 0.01 apart in height
    // have one, but it points along the frozen axis, so a sideways direction must be found for
    // them too.
    for (int i = 0; i < 30; ++i)
        balls.push_back(&AddBall({0, i % 2 * 0.01f, 0}));
    RunFor(1);

    Bounds spread;
    for (const RigidBody* ball : balls) {
        spread.Include(ball->Position());
        // Overlaps have to be undone by shifting positions alone. Had the parting added speed, the
        // balls would keep flying.
        EXPECT_EQ(ball->Velocity(), Vec3::Zero);
    }
    EXPECT_GT(std::min({-spread.min.x, -spread.min.z, spread.max.x, spread.max.z}), 1.5f);
}

TEST_F(BodyTest, CollidersFollowTheScaleAndPoseOfTheirTransforms) {
    SceneObject& gate = SceneObject::Create("gate");
    gate.Add<RigidBody>().SetKinematic(true);
    SceneObject& bar = gate.AddChild("bar", {5, 0, 10});
    bar.Add<BoxCollider>();
    // Gives the z of the first hit, or -1 for none. No frame is run between the changes below, so
    // a cast must see a moved, scaled or reparented pose at once.
    const auto reach = [] {
        const auto hit = Physics().SphereCast({}, 0.25f, Vec3::Forward, 50, LayerMask::All());
        return hit ? hit->point.z : -1;
    };

    EXPECT_EQ(reach(), -1);
    bar.transform.SetLocalPosition({0, 0, 10});
    EXPECT_NEAR(reach(), 9.5f, 0.01f);
    bar.transform.SetLocalScale({1, 1, 4});
    // The box is 1 deep, so a scale of 4 puts its near face 2 before its centre, at 8. Moving the
    // parent by 3 then makes that 11.
    EXPECT_NEAR(reach(), 8, 0.01f);
    gate.transform.SetPosition({0, 0, 3});
    EXPECT_NEAR(reach(), 11, 0.01f);
}

TEST_F(BodyTest, ASweepIgnoresTriggersOtherLayersAndTheWallThatItStartsIn) {
    AddWall(20);
    AddTrigger({-3, 0, 5}, {4, 4, 1});
    AddBall({-2, 0, 7}).object.SetLayer(Layer::Named("Ball"));
    const LayerMask walls = LayerMask::Of({"Default"});

    const Vec3 aim = Vec3{1, 0, 4}.Normalized();
    const auto hit = Physics().SphereCast({-3, 0, 3}, 0.25f, aim, 30, walls);
    ASSERT_TRUE(hit);
    // The sphere touches when its centre is 0.25 from the face: 2.75 along x and therefore 11
    // along z, from 3 to 14. That is a seam, as the boxes are 2 long. The path also runs through
    // the trigger and the middle of the ball.
    EXPECT_THAT(hit->point, IsNear(Vec3{0, 0, 14}, 0.01f));
    EXPECT_THAT(hit->normal, IsNear(-Vec3::Right, 0.01f));
    // These starts overlap the wall near and on the seam and head away from it. Neither box may
    // count as a hit.
    for (const float along : {13.0f, 13.4f, 13.7f, 14.0f})
        EXPECT_FALSE(Physics().SphereCast({0, 0, along}, 0.25f, Reflect(aim, hit->normal), 30, walls))
            << along;
    // The touch lies 2.75 * sqrt(17), about 11.34, along the aim, so a reach of 11 falls short.
    EXPECT_FALSE(Physics().SphereCast({-3, 0, 3}, 0.25f, aim, 11, walls));
    EXPECT_FALSE(Physics().SphereCast({-3, 0, 3}, 0.25f, {}, 30, walls));
}

TEST_F(BodyTest, ASpringOfAnyStiffnessStretchesByItsLoadAndCanLetGo) {
    // The softest spring stretches by 0.49 and the stiffest by 0.00001. At 1e6 a spring stepped
    // explicitly at 1/60 s would blow up.
    for (const float spring : {20.0f, 1000.0f, 1e6f}) {
        RigidBody &hook = AddBall({}), &weight = AddBall({}, {}, Freeze::Nothing);
        hook.SetKinematic(true);
        SpringJoint& joint = [&]() -> SpringJoint& {
            // The barrier lives until the lambda returns, and so spans the setting of the joint's
            // fields.
            const WakeBarrier barrier;
            auto& made = weight.object.Add<SpringJoint>();
            made.connectedBody = hook;
            made.spring = spring;
            made.damper = 8;
            return made;
        }();
        RunFor(2);
        EXPECT_NEAR(weight.Position().y, -9.81f / spring, 0.005f) << spring;

        // The joint lets go before its hook is destroyed. The weight then falls about 4.9 in a
        // second.
        joint.connectedBody = nullptr;
        hook.object.Destroy();
        RunFor(1);
        EXPECT_LT(weight.Position().y, -4);
    }
}

TEST_F(BodyTest, ANestedRagdollFallsInOnePieceAndWithinItsLimits) {
    AddGround();
    std::vector<RigidBody*> limbs;
    {
        const WakeBarrier barrier;
        SceneObject* parent = &SceneObject::Create("figure");
        for (int i = 0; i < 3; ++i) {
            parent = &parent->AddChild("limb", Vec3::Up);
            auto& capsule = parent->Add<CapsuleCollider>();
            capsule.center = {0, 0.5f, 0};
            capsule.radius = 0.2f;
            capsule.height = 1;
            limbs.push_back(&parent->Add<RigidBody>());
            // Kinematic limbs hold their pose, so the figure stands still until they are all
            // released together.
            limbs.back()->SetKinematic(true);
            if (i > 0) {
                auto& joint = parent->Add<RagdollJoint>();
                joint.connectedBody = limbs[i - 1];
                joint.swingLimit = 30;
            }
        }
    }
    RunFrames(5);
    for (RigidBody* limb : limbs)
        limb->SetKinematic(false);
    limbs[0]->AddForce({6, 5, 2}, ForceMode::Impulse);
    RunFor(4);

    // After the fall this is still the middle of the limb's own capsule. It is thus in local
    // space, and the limbs nested below do not count toward it.
    EXPECT_THAT(limbs[0]->CenterOfMass(), IsNear(Vec3{0, 0.5f, 0}, 1e-4f));
    for (int i = 1; i < 3; ++i) {
        // A limb lying down has its pivot one capsule radius, 0.2, above the ground.
        EXPECT_NEAR(limbs[i]->Position().y, 0.2f, 0.1f);
        EXPECT_THAT(limbs[i]->transform.LocalPosition(), IsNear(Vec3::Up, 0.05f));
        // The limit is 30 degrees, and the solver is given 5 of slack.
        EXPECT_GT(Dot(limbs[i]->transform.Up(), limbs[i - 1]->transform.Up()), std::cos(Radians(35)));
    }
}

TEST_F(BodyTest, TwinRunsAgreeBitForBitWhereverTheirMemoryLies) {
    // Outlives the runs and keeps growing, so each run allocates among different blocks and gets
    // other addresses. Anything ordered by pointer would then change the hash.
    std::vector<std::unique_ptr<std::string>> clutter;
    const auto run = [&](float speed) {
        VirtualHost twin;
        world.emplace(twin);
        AddWall(20, -2);
        std::vector<RigidBody*> balls;
        for (int frame = 0; frame < 150; ++frame) {
            clutter.push_back(std::make_unique<std::string>(clutter.size() * 37 % 900, ' '));
            // Two balls on one spot, joined by more in each frame, make contacts whose outcome
            // depends on the order in which they are solved.
            for (int twice = 0; twice < 2; ++twice)
                balls.push_back(&AddBall({-3, 0, 2}, {2, 0, speed}));
            balls[frame * 7 % balls.size()]->object.SetActive(frame % 3 == 0);
            world->Frame(Time::FixedDelta);
        }
        const std::uint64_t hash = Physics().StateHash();
        // `twin` dies when the lambda returns, so the world built on it must be replaced first.
        // The hash is read before that, while the state still exists.
        world.emplace(host);
        return hash;
    };
    EXPECT_EQ(run(8), run(8));
    // A hash that ignored the motion would pass the line above, so a speed off by 0.001 has to
    // change it.
    EXPECT_NE(run(8), run(8.001f));
}

}  // namespace
}  // namespace Engine
