/*
 * Checks which touch events reach listeners and in what order. Listen turns a collider's events
 * into short strings in `heard`, and HeardIn runs some frames and hands over what has gathered
 * since the last call. Each expected list is therefore only the news, and an empty one proves that
 * nothing was reported. The other collider's name is read when an event arrives, so balls must be
 * named before the frames run.
 */
#include "PhysicsTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchTrackerTest : public PhysicsTest {
protected:
    void Listen(Collider& collider) {
        // Holds only `this`. The handlers below copy it, so they still work after Listen has
        // returned.
        const auto note = [this](std::string what, const Collider& other) {
            heard.push_back(what + " " + other.object.name);
        };
        collider.onTriggerEnter.Subscribe(owner, [=](Collider& other) { note("enter", other); });
        collider.onTriggerExit.Subscribe(owner, [=](Collider& other) { note("exit", other); });
        collider.onCollisionEnter.Subscribe(owner, [=](const Collision& hit) { note("hit", *hit.collider); });
        collider.onCollisionExit.Subscribe(owner, [=](const Collision& hit) { note("part", *hit.collider); });
    }

    static RigidBody& AddNamedBall(std::string name, Vec3 position) {
        RigidBody& ball = AddBall(position);
        ball.object.name = std::move(name);
        return ball;
    }

    std::vector<std::string> HeardIn(int frames) {
        RunFrames(frames);
        // Emptying the list here is what keeps old events out of the next call. Events raised
        // between two calls are included in the later one.
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(TouchTrackerTest, TouchesComeBeforeTheStepsStreamsAndOneStartedByATouchWaitsAStep) {
    Collider& trigger = AddTrigger({}, Vec3::One);
    AddBall({});
    world->everyPhysicsStep.Subscribe(owner, [&] { heard.push_back("old stream"); });
    trigger.onTriggerStay.Subscribe(owner, [&](Collider&) { heard.push_back("stay"); });
    trigger.onTriggerEnter.Subscribe(owner, [&](Collider&) {
        heard.push_back("enter");
        // Subscribing during a touch happens before the streams of the same step run. The new
        // stream must still wait, or it would show up in the first list.
        world->everyPhysicsStep.Subscribe(owner, [&] { heard.push_back("new stream"); });
    });
    EXPECT_THAT(HeardIn(1), ElementsAre("enter", "stay", "old stream"));
    EXPECT_THAT(HeardIn(1), ElementsAre("stay", "old stream", "new stream"));
}

TEST_F(TouchTrackerTest, AThinTriggerNoticesEveryBallAtSpeed50) {
    Listen(AddTrigger({}, {200, 4, 0.01f}));
    // Starts 0.03 apart spread over 1.17, more than the 0.83 covered in a step, so the trigger is
    // crossed at many different points within a step.
    for (int i = 0; i < 40; ++i)
        AddBall({i * 2.0f, 0, -3 - i * 0.03f}, {0, 0, 50});
    RunFrames(10);
    EXPECT_EQ(std::ranges::count(heard, "enter ball"), 40);
    // The slowest to leave needs about 4.7 of the 8.3 covered in ten frames, so each ball has time
    // to exit as well.
    EXPECT_EQ(std::ranges::count(heard, "exit ball"), 40);
}

TEST_F(TouchTrackerTest, ABallStaysInsideThroughSleepAndEveryChangeOfItsSetup) {
    Listen(AddTrigger({}, Vec3::All(10)));
    RigidBody& ball = AddBall({});
    ball.Sleep();
    EXPECT_THAT(HeardIn(2), ElementsAre("enter ball"));

    ball.SetKinematic(true);
    RunFrames(2);
    ball.SetKinematic(false);
    ball.SetFrozen(Freeze::Nothing);
    ball.object.SetLayer(Layer::Named("Ball"));
    ball.transform.SetLocalScale(Vec3::All(2));
    // An exit followed by a fresh enter would be just as wrong as a lost touch, so the list must
    // be empty. Unfrozen, the ball falls far too little in two frames to leave.
    EXPECT_THAT(HeardIn(2), IsEmpty());

    // `{}` is the layer on which the trigger was created. The ball has not moved, so the exit
    // comes from the rule alone.
    Physics().SetLayersMeet(Layer::Named("Ball"), {}, false);
    EXPECT_THAT(HeardIn(1), ElementsAre("exit ball"));
}

TEST_F(TouchTrackerTest, SwitchingEitherColliderOffSendsItsExitsAndAReusedBallEntersAfresh) {
    Collider& trigger = AddTrigger({}, Vec3::All(10));
    Listen(trigger);
    RigidBody& first = AddNamedBall("first", {3, 0, 0});
    AddNamedBall("second", {-3, 0, 0});
    EXPECT_THAT(HeardIn(1), ElementsAre("enter first", "enter second"));

    first.object.SetActive(false);
    first.object.SetActive(true);
    // Off and on again between two frames must not cancel out: a pooled ball counts as a new
    // visitor.
    EXPECT_THAT(HeardIn(1), ElementsAre("exit first", "enter first"));

    trigger.SetEnabled(false);
    // Exits come in the order of entering, and `first` has entered again after `second`.
    EXPECT_THAT(HeardIn(2), ElementsAre("exit second", "exit first"));
}

TEST_F(TouchTrackerTest, NothingIsHeardOfABallThatAnEarlierListenerTookAway) {
    Collider& trigger = AddTrigger({}, Vec3::All(10));
    RigidBody &first = AddNamedBall("first", {}), &second = AddNamedBall("second", {3, 0, 0});
    Listen(trigger);
    // Subscribed after Listen, so "enter first" is noted before this handler removes both balls.
    // The enter of `second` is then dropped, and no exit follows for either.
    trigger.onTriggerEnter.Subscribe(owner, [&](Collider&) {
        first.object.Destroy();
        second.object.SetActive(false);
    });
    EXPECT_THAT(HeardIn(3), ElementsAre("enter first"));
}

TEST_F(TouchTrackerTest, AKinematicBallIsReportedInContactsWithBodiesOfEitherKind) {
    RigidBody &player = AddNamedBall("player", {}), &patrol = AddNamedBall("patrol", {3, 0, 0});
    player.SetKinematic(true);
    patrol.SetKinematic(true);
    Listen(ColliderOf(player));
    // A copy, so that the contact can be read after the frames have run.
    Collision seen;
    ColliderOf(AddBall({0, 0, -2}, {0, 0, 10})).onCollisionEnter.Subscribe(owner, [&](auto& hit) {
        seen = hit;
    });

    EXPECT_THAT(HeardIn(30), ElementsAre("hit ball", "part ball"));
    EXPECT_EQ(seen.collider.Get(), &ColliderOf(player));
    // The ball stops at z = -1, where the two spheres of radius 0.5 meet halfway. The normal
    // points from the collider that was hit toward the listener.
    EXPECT_THAT(seen.point, IsNear(Vec3{0, 0, -0.5f}, 0.01f));
    EXPECT_THAT(seen.normal, IsNear(-Vec3::Forward, 0.01f));

    Tweens::Move(owner, patrol.transform, {0.8f, 0, 0}, 0.2f);
    // The patrol ends 0.8 away, closer than one diameter, so the touch lasts and no "part"
    // follows. Neither kinematic body pushes the other.
    EXPECT_THAT(HeardIn(30), ElementsAre("hit patrol"));
    EXPECT_EQ(player.Position(), Vec3::Zero);
}

TEST_F(TouchTrackerTest, EachColliderOfABodyHearsItsOwnContacts) {
    SceneObject& dumbbell = SceneObject::Create("dumbbell");
    dumbbell.Add<RigidBody>().useGravity = false;
    dumbbell.AddChild("left", {-3, 0, 0}).Add<BoxCollider>();
    // Four points make a tetrahedron with its flat base toward the incoming ball.
    dumbbell.AddChild("right", {3, 0, 0}).Add<ConvexCollider>().points = {
        {-1, -1, 0}, {1, -1, 0}, {0, 1, 0}, {0, 0, 1}};
    Listen(ColliderOf(AddBall({3, 0, -2}, {0, 0, 10})));
    // The name is that of the child with the collider, not of the body above it.
    EXPECT_THAT(HeardIn(15), testing::Contains("hit right").Times(1));
}

}  // namespace
}  // namespace Engine
