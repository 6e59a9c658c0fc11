#pragma once

#include "engine/render/MeshBuilder.h"
#include "framework/Prelude.h"

namespace Cascade {

/// Makes something to stand on an island: at most about 6 high and 4 wide, on the origin, mainly in `color`.
using SceneryProp = MeshBuilder (*)(Color color);

/// Null for an unknown name.
SceneryProp FindSceneryProp(std::string_view name);

}  // namespace Cascade
