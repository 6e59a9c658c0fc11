/*
 * Fixture for tests that send balls over one set piece on an otherwise fixed road. LaunchPiece
 * builds the level text, launches it and throws; Place and SendBalls then put balls just before
 * the piece, so they need a launched level.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "scenes/SharedAssets.h"
#include "support/GameLevelTest.h"

namespace Cascade {

/// The whole game on a road 10 wide, with one set piece.
class SetPieceTest : public GameLevelTest {
protected:
    // The first two stretches take 12 + 30 = 42, so the piece stands 2 past the bend.
    static constexpr float PieceDistance = 44;

    static std::string LevelWith(std::string_view piece, float turn = 0) {
        return Format(
            R"({{"road": [{{"length": 12, "width": 10}}, {{"length": 30, "turn": {}}}, {{"length": 110}}],
                           "clones": [{{"distance": 43, "offset": 4.2}},
                                      {{"distance": 82, "formation": "row", "count": 3}},
                                      {{"distance": 121, "formation": "row", "count": 3}}],
                           "pieces": [{{"distance": {}, {}}}]}})",
            turn, PieceDistance, piece);
    }

    /// Starts the run, with clones that no ball can hit.
    void LaunchPiece(std::string_view type, float turn = 0) {
        LaunchLevel(LevelWith(Format(R"("type": "{}")", type), turn));
        for (const Ref<Ball>& clone : Container().Clones())
            clone->BaseCollider().SetEnabled(false);
        ThrowStraight();
    }

    // Offset and velocity are turned by the road's rotation at that distance, so they stay across
    // and along it in a bend.
    static void Place(Ball& ball, float distance, float offset, float speed) {
        const Quat facing = Container().GetRotationAtDistance(distance);
        ball.Body().MoveTo(Container().GetPointAtDistance(distance) + facing * Vec3{offset, 0.5f, 0});
        ball.Body().SetVelocity(facing * Vec3::Forward * speed);
        Container().SetBallValues(ball);
    }

    /// The player's ball in front, and the rest in close rows behind it.
    void SendBalls(int count, float speed) {
        constexpr int PerRow = 9;
        constexpr float Spacing = 1.05f, Front = PieceDistance - 1;
        Place(*Container().GetPlayerBall(), Front, 1, speed);
        // Nine balls span offsets -4.2 to 4.2, within the road's half width of 5. The first row is
        // at 43 - 1.05 = 41.95.
        for (int i = 0; i < count - 1; ++i)
            AddRollingBall({Front - (i / PerRow + 1) * Spacing, (i % PerRow - PerRow / 2) * Spacing}, speed);
    }

    static BallContainer& Container() { return *Shared().ballContainer; }
};

}  // namespace Cascade
