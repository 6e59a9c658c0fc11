/*
 * Checks the timing, ending and values of tweens and of the animator by running an exact number of
 * frames, sixty to a second. Most tests start a tween on one shared object and count completions
 * in `calls`, which tells a tween that finished from one that was killed.
 */
#include "support/WorldTest.h"

#include "engine/tween/Animator.h"

namespace Engine {
namespace {

class TweenTest : public WorldTest {
protected:
    Transform& thing = SceneObject::Create("thing").transform;
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(TweenTest, ADelayedCallIsOnTimeWhateverTheTimeScales) {
    // Neither stopping the game's time nor speeding up tweens may shift the call: half a second is
    // 30 frames, so it is absent after 29.
    Time::SetScale(0);
    Tweens::SetTimeScale(3);
    Tweens::Delay(owner, 0.5f, count);
    RunFrames(29);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, OneStartedDuringThePassFirstRunsInTheNext) {
    Tweens::Delay(owner, 0, [&] { Tweens::Delay(owner, 0, count); });
    RunFrames(1);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillingAllFromInsideSparesOnlyWhatIsStartedAfterward) {
    // Kills itself, losing its completion, and the delay queued below. Only the delay started
    // after the kill runs, so `calls` is 10 and not 11 or 12.
    Tweens::Value(owner, 0, 1, 0, [&](float) {
        Tweens::KillAll();
        Tweens::Delay(owner, 0, [&] { calls += 10; });
    }).OnComplete(count);
    Tweens::Delay(owner, 0, count);
    RunFrames(3);
    EXPECT_EQ(calls, 10);
}

TEST_F(TweenTest, ItDiesWithItsOwnerOrItsTarget) {
    SceneObject& other = SceneObject::Create("other");
    // This one loses its target and the next its owner; both end without completing.
    Tweens::Move(owner, other.transform, Vec3::One, 1).OnComplete(count);
    Tweens::Move(other, thing, Vec3::One, 1).OnComplete(count);
    other.Destroy();
    RunFor(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, AMoveAtASpeedTakesItsDistanceOverThatSpeedInScaledTime) {
    Tweens::SetTimeScale(2);
    // 12 units at 6 a second take 2 seconds, halved to 1 by the time scale, so half a second
    // covers 6 units.
    Tweens::MoveAtSpeed(owner, thing, {0, 0, 12}, 6).SetEase(Ease::Linear).OnComplete(count);
    RunFor(0.5f);
    EXPECT_THAT(thing.Position(), IsNear(Vec3{0, 0, 6}, 1e-4f));
    RunFor(0.5f);
    EXPECT_EQ(thing.Position(), (Vec3{0, 0, 12}));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AYoyoGoesThereAndBack) {
    // The duration is that of one way, and completion is told once, after both loops.
    Tweens::Scale(owner, thing, Vec3::All(2), 0.2f).SetLoops(2, Loop::Yoyo).OnComplete(count);
    RunFor(0.2f);
    EXPECT_NEAR(thing.LocalScale().x, 2, 1e-4f);
    RunFor(0.2f);
    EXPECT_EQ(thing.LocalScale(), Vec3::One);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, APunchSwellsRingsPastRestAndEndsExactlyThere) {
    thing.SetLocalScale(Vec3::All(2));
    Tweens::PunchScale(owner, thing, Vec3::One, 0.5f, 10, 0.5f);
    float largest = 2, smallest = 2;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        largest = std::max(largest, thing.LocalScale().x);
        smallest = std::min(smallest, thing.LocalScale().x);
    }
    // From a rest of 2, a punch of 1 peaks near 3 and swings back to about 1.6. The end is
    // compared exactly, so no remainder may add up over many punches.
    EXPECT_NEAR(largest, 3, 0.02f);
    EXPECT_NEAR(smallest, 1.6f, 0.02f);
    EXPECT_EQ(thing.LocalScale(), Vec3::All(2));
}

TEST_F(TweenTest, ATurnAboutTheVerticalStaysUpright) {
    // The target's height of 9 is ignored, leaving a turn towards +x.
    Tweens::LookAt(owner, thing, {5, 9, 0}, 0.25f, Tweens::TurnAxes::VerticalOnly);
    RunFor(0.25f);
    EXPECT_THAT(thing.Forward(), IsNear(Vec3::Right, 1e-5f));
}

TEST_F(TweenTest, AnAnimationLoopsOrHoldsItsLastPose) {
    float shown = -1;
    Animator& animator = thing.object.Add<Animator>();
    animator.AddState("Run", {.duration = 1, .loops = true, .pose = [&](float t) { shown = t; }});
    animator.AddState("Fall", {.duration = 1, .pose = [&](float t) { shown = 10 * t; }});

    animator.Play("Run");
    RunFor(1.5f);
    // After 1.5 seconds the looping state is halfway through its second round, while the other
    // holds t = 1 and shows 10.
    EXPECT_NEAR(shown, 0.5f, 1e-3f);
    animator.Play("Fall");
    RunFor(1.5f);
    EXPECT_EQ(shown, 10);
    EXPECT_THROW(animator.Play("Fly"), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
