// Plays a run as a person would: it looks, drags a finger, lets go, and waits for the next throw.
#pragma once

#include "playtest/Playtest.h"

namespace Cascade {

enum class BotStyle {
    Aimed,   ///< At the next clone, set piece or the finish, and round lava and bumpers.
    Random,  ///< Anywhere ahead.
    Miss     ///< At nothing.
};

struct BotReport {
    RunState run = RunState::Waiting;
    int throws = 0;
    float seconds = 0;
    int peakBalls = 0;
    int finishBalls = 0;  ///< That crossed the chequered line.
    int wallsBroken = 0;
    int escaped = 0;  ///< Balls that passed through a wall or became non-finite.
};

/// Until the run is won or lost. Throws `UserError` if the road is covered by the interface, or if the run
/// has not ended after five minutes of game time.
BotReport Play(Playtest& game, BotStyle style);

/// One drag and release, `angle` degrees to the right of world +z. False if something cut the aiming short.
bool ThrowAt(Playtest& game, float angle);

}  // namespace Cascade
