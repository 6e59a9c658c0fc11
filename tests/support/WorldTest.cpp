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
    RunFrames(static_cast<int>(std::lround(seconds / Time::FixedDelta)));
}

void PrintTo(Vec2 v, std::ostream* out) {
    *out << Format("({}, {})", v.x, v.y);
}

void PrintTo(Vec3 v, std::ostream* out) {
    *out << Format("({}, {}, {})", v.x, v.y, v.z);
}

}  // namespace Engine
