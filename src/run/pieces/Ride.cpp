/*
 * Keeps the list of riding balls with their progress, and runs Drive on each physics step from the
 * first boarding until StopDrive.
 */
#include "run/pieces/Ride.h"

namespace GameAssets::Scripts::InGame {

void Ride::Board(Ball& ball) {
    if (balls.Add(ball)) {
        ball.Release();
        // A ball that was taken off the list and boards again starts from the beginning.
        percents[ball] = 0;
    }
    if (balls.Count() == 1)
        OnUpdate();
}

void Ride::OnUpdate() {
    disposable.Replace(EveryPhysicsStep([this] { Drive(); }));
}

float Ride::LeadPercent() const {
    float lead = 0;
    for (const Ref<Ball>& ball : balls)
        if (ball)
            lead = std::max(lead, percents[*ball]);
    return lead;
}

}  // namespace GameAssets::Scripts::InGame
