/*
 * Gives a piece's reader checked access to its entry and gathers its claims. The reading methods
 * refuse a bad value at once; the claiming methods only record, and `ReadPieceEntry` copies the
 * result once the reader has returned.
 */
#include "scenes/level/PiecePlan.h"

#include "scenes/level/Fields.h"
#include "scenes/level/LevelPlan.h"

namespace Cascade {

PiecePlan::PiecePlan(Json entry, RoadLayout& road)
    : entry(entry), road(road), spot(ReadRoadSpot(entry, road)), yaw(entry.Get("yaw", 0.0f)) {}

// The fallback passes through the same check as a value from the file.
float PiecePlan::Positive(std::string_view field, float fallback) const {
    constexpr float Largest = 1000;  // A force without a limit can make a ball's speed infinite.
    const float value = entry.Get(field, fallback);
    entry.Require(value > 0 && value <= Largest, field, Format("must be above 0 and at most {}", Largest));
    return value;
}

float PiecePlan::Between(std::string_view field, float min, float max, float fallback) const {
    return ReadBetween(entry, field, min, max, fallback);
}

// A piece at 40 with length 20 spans 40 to 60. It may end exactly where the open road does, but
// not reach into the run-up.
RoadSpan PiecePlan::Span(float fallback) const {
    const RoadSpan span{spot.distance, spot.distance + Positive("length", fallback)};
    entry.Require(
        span.to <= EndOfOpenRoad(road), "length",
        Format("ends at {}, past the road's last stretch, which ends at {}", span.to, EndOfOpenRoad(road)));
    return span;
}

RoadSpot PiecePlan::ReadSpot(const Json& value) const {
    return ReadRoadSpot(value, road);
}

std::vector<RoadSpot> PiecePlan::ReadSpots(std::string_view field) const {
    std::vector<RoadSpot> spots;
    for (const Json& item : ItemsOf(entry, field))
        spots.push_back(ReadSpot(item));
    return spots;
}

// An empty route claims nothing, so the result of `ReadSpots` can be passed on even when the field
// was missing.
void PiecePlan::KeepClear(std::vector<RoadSpot> route, float radius) {
    if (!route.empty())
        claims.zones.push_back({std::move(route), radius});
}

void PiecePlan::Carry(RoadSpan span) {
    Occupy(span);
    CountAsClone();
}

void PiecePlan::CarryOnce(RoadSpan span) {
    Carry(span);
    claims.isOneWay = true;
}

// Holds one span and one respawn: a second call replaces the first.
void PiecePlan::Burn(RoadSpan span, RoadSpot respawn) {
    claims.burns = span;
    claims.respawn = respawn;
}

}  // namespace Cascade
