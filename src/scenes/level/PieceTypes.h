#pragma once

#include "scenes/level/PiecePlan.h"

namespace Cascade {

/// Reads the plan's entry as the type that its "type" names. An unknown one is refused with the list of all.
PieceBuild ReadPiece(PiecePlan& plan);

/// Every "type" that a level may name.
std::vector<std::string_view> PieceTypeNames();

}  // namespace Cascade
