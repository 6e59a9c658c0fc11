// A type of piece is one function, listed in PieceTypes.cpp. It runs once, as the level's file is read: it
// reads its entry, says what it needs of the road, and returns what builds the piece each time the level
// loads.
//
//     PieceBuild ReadBumper(PiecePlan& plan) {
//         const float power = plan.Positive("power", 10);
//         plan.KeepClear(BumperRadius);
//         return [=](SceneObject& root, const RoadLayout&) { root.Add<BumperTrap>().power = power; };
//     }
#pragma once

#include "engine/data/Json.h"
#include "scenes/level/RoadLayout.h"

namespace Cascade {

/// `root` is named after the type and stands on the deck at the piece's spot. It is upright, and faces along
/// the road turned by the entry's "yaw". Components wake once the whole level is built.
using PieceBuild = std::function<void(SceneObject& root, const RoadLayout& road)>;

/// What a piece means for the rest of its level, which is checked against it.
struct PieceClaims {
    /// Ground within `radius` of a route, which may be a single spot.
    struct Zone {
        std::vector<RoadSpot> route;
        float radius = 0;
    };

    std::vector<Zone> zones;          ///< No clone may wait here.
    std::optional<RoadSpan> carries;  ///< No run comes to rest here.
    bool isOneWay = false;            ///< It carries balls only until its hand-back.
    bool countsAsClone = false;       ///< A throw that reaches it earns another.
    std::optional<RoadSpan> burns;
    std::optional<RoadSpot> respawn;
};

class PiecePlan {
public:
    /// Reads "distance", "offset" and "yaw".
    PiecePlan(Json entry, RoadLayout& road);

    /// A field that nothing reads is refused as a misspelling, so read them all before returning.
    const Json entry;
    /// For `Drop`, `Omit` and `Cut`. Widths and headings are final; heights are not until the piece is built.
    RoadLayout& road;
    const RoadSpot spot;
    const float yaw;

    /// The field, which must be above 0 and at most 1000, or `fallback`.
    float Positive(std::string_view field, float fallback) const;
    /// The field, which must be from `min` to `max`, or `fallback`.
    float Between(std::string_view field, float min, float max, float fallback) const;
    /// From this piece on for "length" units, or `fallback`; it must end before the finish.
    RoadSpan Span(float fallback) const;
    /// From {"distance": 40, "offset": -2}. Refused unless it lies between the rails.
    RoadSpot ReadSpot(const Json& value) const;
    /// A list of spots; empty when the field is missing.
    std::vector<RoadSpot> ReadSpots(std::string_view field) const;

    /// Keeps clones off the piece itself.
    void KeepClear(float radius) { KeepClear({spot}, radius); }
    /// Keeps clones off a patrol route (repeat its first spot to close it) or out of a wind zone.
    void KeepClear(std::vector<RoadSpot> route, float radius);
    /// For a set piece. No clone may wait in `span`, and no other set piece overlap it.
    void Occupy(RoadSpan span) { claims.carries = span; }
    /// Like `Occupy`, for a piece that takes over the run: the next throw is reckoned from its end.
    void Carry(RoadSpan span);
    /// Like `Carry`, for a piece that is spent after one crowd, so that no revive may start before it.
    void CarryOnce(RoadSpan span);
    /// For what raises a clone's signal when a ball reaches it.
    void CountAsClone() { claims.countsAsClone = true; }
    /// For lava. `respawn` is refused, as the field "respawn", unless the level can be won from there.
    void Burn(RoadSpan span, RoadSpot respawn);

    const PieceClaims& Claims() const { return claims; }

private:
    PieceClaims claims;
};

}  // namespace Cascade
