/*
 * Spreads the launch of new balls over time, one delayed call per ball.
 */
#include "run/balls/Burst.h"

#include "framework/sound/SFXPlayer.h"
#include "run/GameStatusHandler.h"
#include "run/balls/BallContainer.h"

namespace GameAssets::Scripts::InGame {

void Burst(const Object& owner, int count, float interval, const std::function<Ball&(int index)>& launch) {
    constexpr int BallsPerSound = 5;
    for (int i = 0; i < std::min(count, LargestBurst); ++i)
        Tweens::Delay(owner, interval * (i + 1), [i, launch] {
            if (i % BallsPerSound == 0)
                SFXPlayer::Instance->PlaySpawn();
            GameStatusHandler::Instance->BallSpawned();
            Ball& ball = launch(i);
            ball.container->SetBallValues(ball);
            ball.container->AddBall(ball, true);
        });
}

}  // namespace GameAssets::Scripts::InGame
