// Inputs that are nearly right, as those get furthest into whatever reads them.
#pragma once

#include "endure/Trials.h"

namespace Cascade {

/// At or past the edge of some type's range, or no number at all.
std::string WildNumber(Round& round);
/// With a few bytes changed, pieces cut out or repeated, and numbers replaced.
std::string Mutated(std::string text, Round& round);
/// With one of its numbers replaced; as it is, if it has none.
std::string WithNumberChanged(std::string text, Round& round);

}  // namespace Cascade
