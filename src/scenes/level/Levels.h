#pragma once

#include "engine/data/Json.h"
#include "framework/Prelude.h"

namespace Cascade {

/// Adds the scenes "Level1" and on to the build, one for each file of the content's levels folder, and tells
/// the level system how many there are. Throws `UserError` for a file that breaks a rule, or a gap in the
/// numbering.
void RegisterLevels();
/// Adds one more level after the last, and gives its number.
int RegisterLevel(const Json& file);

}  // namespace Cascade
