// What makes a party of the finish. None of it is solid, and all of it stays beside the lane or beyond the
// basin, out of the camera's way to the balls. Places are in the finish's space.
#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::InGame {
class ChainWall;
class Finish;
}  // namespace GameAssets::Scripts::InGame

namespace Cascade {

/// On either side of the line, for the first ball to cross it.
void AddWelcome(Finish& finish);
/// Tied to a wall's posts. They fly off in a shower of confetti when it snaps.
void AddBalloons(Finish& finish, ChainWall& wall, Color color);
/// A rainbow stands at `foot`, and fireworks go up round it once every wall has fallen.
void AddFinale(Finish& finish, Vec3 foot);

}  // namespace Cascade
