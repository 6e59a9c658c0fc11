/*
 * Sends finger and focus events through the host, runs frames, and checks the finger list, the
 * held state and the averaged movement.
 */
#include "support/WorldTest.h"

#include "engine/input/Touch.h"

namespace Engine {
namespace {

using enum FingerEvent::Phase;

class TouchTest : public WorldTest {
protected:
    TouchTest() {
        // Reads the list from inside the event, so front() needs the lifted finger to be listed
        // still.
        Touch().onFingerUp.Subscribe(
            owner, [this](const Finger&) { liftedHeld.push_back(Touch().Fingers().front().isHeld); });
    }

    std::vector<bool> liftedHeld;
};

TEST_F(TouchTest, ALiftedFingerIsStillListedAndKnowsWhetherItWasHeld) {
    // The limit for a hold lies between these two times.
    for (const float seconds : {0.1f, 0.3f}) {
        host.Send(FingerEvent{Down, {}});
        RunFor(seconds);
        host.Send(FingerEvent{Up, {}});
        RunFrames(1);
    }
    EXPECT_THAT(liftedHeld, testing::ElementsAre(false, true));
    EXPECT_TRUE(Touch().Fingers().empty());
}

TEST_F(TouchTest, MovementIsAveragedOverTheFingersAndLastsOneFrame) {
    host.Send(FingerEvent{Down, {100, 100}, 0});
    host.Send(FingerEvent{Down, {200, 200}, 1});
    RunFrames(1);
    EXPECT_EQ(Touch().ScreenDelta(), Vec2{});

    host.Send(FingerEvent{Move, {104, 100}, 0});
    host.Send(FingerEvent{Move, {110, 96}, 0});
    RunFrames(1);
    // Finger 0 moved by (10, -4) over two events and finger 1 not at all, so the mean is (5, -2).
    EXPECT_EQ(Touch().ScreenDelta(), (Vec2{5, -2}));
    RunFrames(1);
    EXPECT_EQ(Touch().ScreenDelta(), Vec2{});
}

TEST_F(TouchTest, LosingTheFocusMidDragLiftsTheFingerAsIfItWereNeverHeld) {
    host.Send(FingerEvent{Down, {}});
    RunFor(1);
    host.Send(FocusEvent{false});
    host.Send(FingerEvent{Up, {}});
    RunFrames(1);
    // One entry, so the late Up after the lost focus lifts nothing again.
    EXPECT_THAT(liftedHeld, testing::ElementsAre(false));
}

}  // namespace
}  // namespace Engine
