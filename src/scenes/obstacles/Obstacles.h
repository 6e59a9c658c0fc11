// The obstacles' entries in the level format, each in the file that also builds its model.
#pragma once

#include "scenes/level/PiecePlan.h"

namespace Cascade {

PieceBuild ReadBumperTrap(PiecePlan& plan);
PieceBuild ReadFanObstacle(PiecePlan& plan);
PieceBuild ReadSpeeder(PiecePlan& plan);
PieceBuild ReadLava(PiecePlan& plan);
PieceBuild ReadSpecialBall(PiecePlan& plan);
PieceBuild ReadStickman(PiecePlan& plan);
PieceBuild ReadFractureObstacle(PiecePlan& plan);

}  // namespace Cascade
