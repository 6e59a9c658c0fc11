// The kinds of field that recur in a level's file. Each refuses a value that breaks its rule.
#pragma once

#include "engine/data/Json.h"
#include "scenes/level/RoadLayout.h"

namespace Cascade {

/// A number from `min` to `max`. Without a `fallback` the field must be there.
float ReadBetween(const Json& entry, std::string_view field, float min, float max,
                  std::optional<float> fallback = {});
/// "distance", which lies before the finish, and "offset", which lies between the rails.
RoadSpot ReadRoadSpot(const Json& entry, const RoadLayout& road);
/// Of a list that may be left out.
std::vector<Json> ItemsOf(const Json& entry, std::string_view field);

}  // namespace Cascade
