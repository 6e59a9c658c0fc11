/*
 * Checks what is switched off while a level runs: bumpers far behind the leading ball, and road
 * pieces once a ball has entered the finish. Both tests share one straight road, add balls to it,
 * let game time pass and then read the active flags.
 */
#include "run/road/LevelOptimizer.h"

#include "engine/physics/RigidBody.h"
#include "run/obstacles/ObstacleItem.h"
#include "run/road/RoadHandler.h"
#include "scenes/level/LevelPlan.h"
#include "support/GameLevelTest.h"

namespace Cascade {
namespace {

class Culling : public GameLevelTest {
protected:
    Culling() {
        LaunchLevel(R"({"road": [{"length": 100, "width": 12}],
            "clones": [{"distance": 45, "offset": 5}, {"distance": 80, "offset": 5}],
            "pieces": [{"type": "BumperTrap", "distance": 19, "offset": -4},
                       {"type": "BumperTrap", "distance": 21, "offset": 4}]})");
    }
};

TEST_F(Culling, ObstaclesFarBehindTheLeaderGoOffOnceTheGameHasStarted) {
    const std::vector<Ref<ObstacleItem>> bumpers = FindAll<ObstacleItem>();
    ASSERT_EQ(bumpers.size(), 2u);
    AddRollingBall({70}, 0);
    game->Wait(0.5f);
    EXPECT_TRUE(bumpers[0]->object.IsActive());

    // This press starts the game. With the ball at 70, the bumpers at 19 and 21 lie 51 and 49
    // behind it, so the two checks pin the limit between those distances.
    game->Down(game->host.screen.size / 2);
    game->Wait(0.5f);
    EXPECT_FALSE(bumpers[0]->object.IsActive());
    EXPECT_TRUE(bumpers[1]->object.IsActive());
}

TEST_F(Culling, EnteringTheFinishHidesAllButItsOwnRoadAndKeepsTheRailsSolid) {
    const std::vector<Ref<Transform>>& pieces = Find<RoadHandler>()->roadPrefabs;
    const auto shown = [&] {
        return std::ranges::count_if(pieces,
                                     [](const Ref<Transform>& piece) { return piece->object.IsActive(); });
    };
    Ball& straggler = AddRollingBall({95}, 0);
    AddRollingBall({FinishEntry(Road())}, 0);
    game->Wait(0.4f);
    EXPECT_EQ(shown(), 7);
    game->Wait(0.2f);
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(pieces.back()->object.IsActive());

    // Half a second at 25 would carry the ball 12.5 sideways, past the half width of 6, so it
    // stays inside only if the hidden road's rails still collide.
    straggler.Body().SetVelocity({25, 0, 0});
    game->Wait(0.5f);
    EXPECT_LT(std::abs(straggler.transform.Position().x), 6);
}

}  // namespace
}  // namespace Cascade
