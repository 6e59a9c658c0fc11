/*
 * Runs the whole game on a level given as text: the level is parsed, registered and pinned during
 * the launch, and balls can then be put on its road without being thrown. The road and container
 * helpers look into the running scene, so they need a launched level.
 */
#include "support/GameLevelTest.h"

#include "engine/physics/RigidBody.h"
#include "run/balls/BallPooling.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/LevelSurvey.h"
#include "scenes/level/Levels.h"

namespace Cascade {

void GameLevelTest::LaunchLevel(std::string_view level, const std::function<void()>& prepare) {
    LaunchToLevel([&] {
        game->PinLevel(RegisterLevel(Json::Parse(level, "the test's level")));
        if (prepare)
            prepare();
    });
}

void GameLevelTest::ThrowStraight() {
    constexpr float LongerThanATap = 0.3f;
    game->Down(game->host.screen.size / 2);
    game->Wait(LongerThanATap);
    game->Up();
}

Ball& GameLevelTest::AddRollingBall(RoadSpot spot, float speed) {
    BallContainer& container = Container();
    const Vec3 position = Road().PointAt(spot) + Vec3::Up * Shared().gameConfigs->BallUpValue();
    Ball& ball = *BallPooling::Instance->Instantiate(Player().PrefabName(), position);
    ball.Body().SetVelocity(Road().FacingAt(spot.distance) * Vec3::Forward * speed);
    container.SetBallValues(ball);
    container.AddBall(ball, false);
    return ball;
}

void GameLevelTest::AddCrowd(int count, float distance, float speed) {
    const float pitch = 1.1f * Shared().gameConfigs->BallSize();
    for (; count > 0; distance -= pitch) {
        // As many as fit across the road at one pitch each: 7 balls where 5 fit make a row of 5,
        // then a row of 2 one pitch further back, each half a pitch from the middle.
        const int row = std::min(count, static_cast<int>(Road().WidthAt(distance) / pitch));
        for (int i = 0; i < row; ++i)
            AddRollingBall({distance, (i - (row - 1) / 2.0f) * pitch}, speed);
        count -= row;
    }
}

bool GameLevelTest::HasEnded() const {
    return game->Run() == RunState::Won || game->Run() == RunState::Lost;
}

BallContainer& GameLevelTest::Container() {
    return *Shared().ballContainer;
}

const RoadLayout& GameLevelTest::Road() {
    return Find<LevelSurvey>()->plan->road;
}

}  // namespace Cascade
