/*
 * Releases a ball on its first entry and recaptures it at the exit. Balls stay listed afterwards,
 * so a second entry changes nothing.
 */
#include "run/pieces/Descent.h"

namespace GameAssets::Scripts::InGame {

void Descent::Drop(Ball& ball) {
    if (balls.Add(ball))
        ball.Release();
}

bool Descent::Catch(Ball& ball, float sweepDelay) {
    if (!balls.Contains(ball))
        return false;
    ball.Recapture();
    // Replacing the pending sweep restarts its delay: with 1 second, catches at 0 and 0.6 give one
    // sweep, at 1.6.
    tween.Replace(After(sweepDelay, [this] { Sweep(); }));
    return true;
}

void Descent::Sweep() {
    for (const Ref<Ball>& ball : balls)
        if (ball && ball->IsFree())
            ball->Recapture();
}

}  // namespace GameAssets::Scripts::InGame
