#pragma once

#include "engine/render/Texture.h"
#include "framework/Prelude.h"

namespace Cascade {

/// A grey tile for the road or its rails, which darkens their colour by at most the share `contrast`. Absent
/// for an unknown name. It is painted when first drawn.
std::shared_ptr<Texture> RoadPattern(std::string_view name, float contrast);

}  // namespace Cascade
