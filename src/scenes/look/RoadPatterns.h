#pragma once

#include "engine/render/Texture.h"
#include "framework/Prelude.h"

namespace Cascade {

/// A white tile for the road or its rails, with a pattern in `shade`. Absent for an unknown name. It is
/// painted when first drawn.
std::shared_ptr<Texture> RoadPattern(std::string_view name, Color shade);

}  // namespace Cascade
