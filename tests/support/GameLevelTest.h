#pragma once

#include "run/balls/BallContainer.h"
#include "scenes/level/RoadLayout.h"
#include "support/GameTest.h"

namespace Cascade {

/// A test of the whole game on a level of the test's own.
class GameLevelTest : public GameTest {
protected:
    /// `level` is the text of a level's file. `prepare` is as for `Launch`.
    void LaunchLevel(std::string_view level, const std::function<void()>& prepare = {});
    /// Holds a finger down long enough, and lets go without turning the aim.
    void ThrowStraight();
    /// Puts one more ball in the run, rolling along the road.
    Ball& AddRollingBall(RoadSpot spot, float speed);
    /// That many, in loose rows that go back from `distance`.
    void AddCrowd(int count, float distance, float speed);
    bool HasEnded() const;

    static const RoadLayout& Road();
    static BallContainer& Container();
    static Ball& Player() { return *Container().GetPlayerBall(); }
};

}  // namespace Cascade
