#pragma once

#include "engine/data/Json.h"
#include "progression/endings/RankContainer.h"

namespace Cascade {

/// From ranks.json: "names", "flags" (sprites) and "ranks", each [name index, flag index, score].
void LoadRanks(const Json& json, RankContainer& container);

}  // namespace Cascade
