/*
 * Checks how world time becomes physics steps, and what a new world resets. The clock tests count
 * steps through a subscription while feeding frames of chosen lengths.
 */
#include "support/WorldTest.h"

namespace Engine {
namespace {

class ClockTest : public WorldTest {
protected:
    ClockTest() {
        world->everyPhysicsStep.Subscribe(owner, [this] { ++steps; });
    }

    int StepsIn(float seconds) {
        // Starts from zero, so that the result covers this one frame.
        steps = 0;
        world->Frame(seconds);
        return steps;
    }

    int steps = 0;
};

TEST_F(ClockTest, EveryFrameHasOneStepDespiteTimerJitter) {
    for (int frame = 0; frame < 500; ++frame)
        ASSERT_EQ(StepsIn(Time::FixedDelta + Random().Range(-0.003f, 0.003f)), 1);
}

TEST_F(ClockTest, StepsFollowTheTimeScaleAndAStallIsNotMadeUp) {
    Time::SetScale(1.5f);
    RunFrames(60);
    // 60 frames at 1.5 times the speed make 90 steps.
    EXPECT_EQ(steps, 90);

    Time::SetScale(1);
    EXPECT_LE(StepsIn(5), 4);
    // A single step here shows that the rest of the stall was dropped, not queued.
    EXPECT_EQ(StepsIn(Time::FixedDelta), 1);
}

TEST_F(ClockTest, APauseHoldsPhysicsAndDelayedCalls) {
    bool called = false;
    Tweens::Delay(owner, 0.1f, [&] { called = true; });
    Time::SetPaused(true);
    RunFor(1);
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(called);

    Time::SetPaused(false);
    RunFor(0.1f);
    EXPECT_TRUE(called);
}

TEST_F(WorldTest, TheNextWorldStartsAfresh) {
    const Ref<SceneObject> survivor = SceneObject::Create("survivor");
    survivor->SurviveSceneLoads();
    const Ref<Asset> asset = Assets().Create<Asset>("asset");
    Tweens::Delay(owner, 5, [] {});
    Time::SetScale(2);
    const float firstDraw = Random().Value();
    RunFrames(3);

    // Replaces the world in place, which ends even the object marked to survive scene loads.
    world.emplace(host);
    EXPECT_FALSE(survivor);
    EXPECT_FALSE(asset);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    // An equal first draw means that the random sequence starts over.
    EXPECT_EQ(Random().Value(), firstDraw);
}

}  // namespace
}  // namespace Engine
