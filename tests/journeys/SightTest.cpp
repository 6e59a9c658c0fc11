/*
 * Checks that the bot foresees just what the screen shows, by asking about the same clone before
 * and after the window is widened.
 */
#include "playtest/Sight.h"

#include "support/GameLevelTest.h"

namespace Cascade {
namespace {

using BotsSight = GameLevelTest;

TEST_F(BotsSight, KnowsNothingOfACloneThatIsOffTheScreen) {
    LaunchLevel(R"({"road": [{"length": 30, "width": 16}],
                    "clones": [{"distance": 11, "offset": 7.2}, {"distance": 28, "offset": -6}]})");
    // Putting x first measures the angle from straight ahead: {-6, 18} is about -18 degrees and
    // {7.2, 1} about 82.
    const auto foresee = [](Vec2 way) { return Sight().Foresee(Degrees(std::atan2(way.x, way.y))).kind; };
    EXPECT_EQ(foresee({-6, 18}), Prospect::Kind::Clone);
    EXPECT_EQ(foresee({7.2f, 1}), Prospect::Kind::Nothing);

    game->host.Resize({1200, 600});
    game->RunFrame();
    EXPECT_EQ(foresee({7.2f, 1}), Prospect::Kind::Clone);
}

}  // namespace
}  // namespace Cascade
