/*
 * Reads range-checked numbers and optional lists out of a level's JSON entries.
 */
#include "scenes/level/Fields.h"

#include "scenes/level/LevelPlan.h"

namespace Cascade {

float ReadBetween(const Json& entry, std::string_view field, float min, float max,
                  std::optional<float> fallback) {
    const float value = fallback ? entry.Get(field, *fallback) : entry[field].As<float>();
    // Both ends are allowed, and a fallback is held to the same range as a written value.
    entry.Require(value >= min && value <= max, field, Format("must be from {:.4g} to {:.4g}", min, max));
    return value;
}

RoadSpot ReadRoadSpot(const Json& entry, const RoadLayout& road) {
    // Distance comes first because the width there bounds the offset: 8 wide allows -4 to 4.
    const float distance = ReadBetween(entry, "distance", 0, EndOfOpenRoad(road));
    const float halfWidth = road.WidthAt(distance) / 2;
    return {distance, ReadBetween(entry, "offset", -halfWidth, halfWidth, 0)};
}

std::vector<Json> ItemsOf(const Json& entry, std::string_view field) {
    return entry.Has(field) ? entry[field].Items() : std::vector<Json>{};
}

}  // namespace Cascade
