#pragma once

#include "engine/data/Json.h"
#include "framework/zones/Zoning.h"

namespace Cascade {

/// Gives `zoning` the zones of a file and the road's materials, and makes the scenery follow its choice of
/// zone. Its `onZoneSelected` must be linked.
void LoadZones(Zoning& zoning, const Json& file);

}  // namespace Cascade
