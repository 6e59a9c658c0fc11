#pragma once

#include "framework/Prelude.h"

namespace Cascade {

/// The model that content/costumes.json calls `name`; empty for a name that none has. Its origin sits on top
/// of a ball of diameter 1, and it faces +z. It is all on one object, as the shop's preview shows no
/// children.
Template CostumeTemplate(std::string_view name);

}  // namespace Cascade
