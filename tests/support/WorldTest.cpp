/*
 * Steps a test's world frame by frame and checks for faults both before and while the world is
 * torn down. A test may end the world itself, in which case the first check is skipped.
 */
#include "support/WorldTest.h"

namespace Engine {

WorldTest::~WorldTest() {
    if (world) {
        EXPECT_EQ(Faults::Count(), expectedFaults);
    }
    const int faultsBefore = log.Count("fault in ");
    world.reset();
    EXPECT_EQ(log.Count("fault in "), faultsBefore) << "as the world ended";
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        host.RunFrame(*world);
}

void WorldTest::RunFor(float seconds) {
    // Rounded and not cut, so a quotient just under a whole number does not lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / Time::FixedDelta)));
}

}  // namespace Engine
