/*
 * Refuses levels that break the rules of spacing and reach. CheckLevel tests the start, then the
 * pieces that carry the ball, the clones, the gaps between targets, and last the respawn of each
 * piece that burns. Two helpers serve several of these: Hindrance says why a ball cannot wait at a
 * spot, and Targets lists what a throw can aim for. Complaints go to the entry at fault, or to the
 * whole file where no single entry is to blame.
 */
#include "scenes/level/LevelChecks.h"

namespace Cascade {
namespace {

/// What a waiting ball needs around its centre.
constexpr float BallRoom = CloneSpacing / 2;
constexpr RoadSpot Start{StartDistance, 0};

// Drops the height, so spacing is measured as seen from above and a slope adds nothing to it.
Vec3 OnPlan(const RoadLayout& road, RoadSpot spot) {
    return road.PointAt(spot).WithY(0);
}

std::string Describe(const LevelPlan::Piece& piece) {
    return Format("the {} at distance {}", piece.type, piece.spot.distance);
}

// Measures from the spot to the nearest point of the zone's route, leg by leg. For a leg from (0,
// 0) to (0, 10) and a point at (3, 4), `along` is 40 / 100 = 0.4, the nearest point is (0, 4) and
// the distance 3. The route needs at least one corner; the first pass has both ends on it.
bool Covers(const PieceClaims::Zone& zone, RoadSpot spot, const RoadLayout& road) {
    const Vec3 point = OnPlan(road, spot);
    Vec3 from = OnPlan(road, zone.route.front());
    for (const RoadSpot corner : zone.route) {
        const Vec3 to = OnPlan(road, corner);
        const float along = InverseLerp(0, (to - from).LengthSquared(), Dot(point - from, to - from));
        if (Distance(point, Lerp(from, to, along)) < zone.radius + BallRoom)
            return true;
        from = to;
    }
    return false;
}

/// Why no ball may be put down at `spot`, if there is a reason.
std::optional<std::string> Hindrance(const LevelPlan& level, RoadSpot spot) {
    const RoadLayout& road = level.road;
    if (std::abs(spot.offset) > road.WidthAt(spot.distance) / 2 - BallRoom)
        return "too near a rail";
    for (const LevelPlan::Piece& piece : level.pieces) {
        const auto covers = [&](const PieceClaims::Zone& zone) { return Covers(zone, spot, road); };
        const std::optional<RoadSpan>& carries = piece.claims.carries;
        // A carried span blocks the full width of the road, whatever the offset, while zones block
        // only the ground near their routes.
        if ((carries && carries->Contains(spot.distance)) || std::ranges::any_of(piece.claims.zones, covers))
            return "in the way of " + Describe(piece);
    }
    // Comes after the pieces, so a gap within a piece's ground is put down to that piece by name.
    if (!road.Has(RoadPart::Deck, spot.distance))
        return "over a gap in the road";
    return std::nullopt;
}

void CheckClones(const LevelPlan& level) {
    constexpr float Slack = 0.01f;  // A formation at the least spacing must pass.
    // The start's ball counts as the first one taken. Each clone is compared only with those
    // before it, so of two that are too close the later in the list is refused.
    std::vector<Vec3> taken{OnPlan(level.road, Start)};
    for (const auto& [entry, spot] : level.clones) {
        const std::string clone =
            Format("the clone at distance {:.4g}, offset {:.4g}", spot.distance, spot.offset);
        if (spot.distance <= StartDistance || spot.distance > EndOfOpenRoad(level.road))
            entry.Refuse(Format("{} must be between the start, at {}, and the end of the last stretch, at {}",
                                clone, StartDistance, EndOfOpenRoad(level.road)));
        if (const auto hindrance = Hindrance(level, spot))
            entry.Refuse(Format("{} is {}", clone, *hindrance));
        const Vec3 point = OnPlan(level.road, spot);
        if (std::ranges::any_of(taken,
                                [&](Vec3 other) { return Distance(point, other) < CloneSpacing - Slack; }))
            entry.Refuse(Format("{} is within {} of another ball", clone, CloneSpacing));
        taken.push_back(point);
    }
}

void CheckSetPieces(const LevelPlan& level) {
    std::vector<const LevelPlan::Piece*> earlier;
    for (const LevelPlan::Piece& piece : level.pieces) {
        if (!piece.claims.carries)
            continue;
        // Only pieces with a span get this far and into `earlier`, which is why the spans there
        // can be read without a test.
        const RoadSpan span = *piece.claims.carries;
        piece.entry.Require(span.from > StartDistance && span.to <= EndOfOpenRoad(level.road), "distance",
                            Format("takes the road from {} to {}, which must lie between {} and {}",
                                   span.from, span.to, StartDistance, EndOfOpenRoad(level.road)));
        for (const LevelPlan::Piece* other : earlier)
            piece.entry.Require(!span.Overlaps(*other->claims.carries), "distance",
                                "overlaps " + Describe(*other));
        earlier.push_back(&piece);
    }
}

/// What a throw can go for, by rising distance: it starts where the throw must get to, and ends where the
/// next one is reckoned from.
std::vector<RoadSpan> Targets(const LevelPlan& level) {
    const float finish = FinishEntry(level.road);
    // The finish is in from the outset, so the list is never empty and the last gap is checked
    // too.
    std::vector<RoadSpan> targets{{finish, finish}};
    for (const LevelPlan::Clone& clone : level.clones)
        targets.push_back({clone.spot.distance, clone.spot.distance});
    for (const LevelPlan::Piece& piece : level.pieces) {
        if (piece.claims.countsAsClone)
            targets.push_back(
                piece.claims.carries.value_or(RoadSpan{piece.spot.distance, piece.spot.distance}));
    }
    std::ranges::sort(targets, {}, &RoadSpan::from);
    return targets;
}

void CheckReach(const LevelPlan& level, const Json& file) {
    float from = StartDistance;
    for (const RoadSpan target : Targets(level)) {
        file.Require(
            target.from - from <= ThrowReach, "clones",
            Format("no clone, set piece or finish from distance {:.4g} to {:.4g}, and a throw reaches {}",
                   from, target.from, ThrowReach));
        // Spans may enclose other targets. After a span from 30 to 50 and a clone at 40, `from`
        // stays at 50 instead of falling back to 40.
        from = std::max(from, target.to);
    }
}

void CheckRespawn(const LevelPlan& level, const LevelPlan::Piece& lava) {
    // A piece that claims `burns` must claim `respawn` as well, since both are read here untested.
    const RoadSpot respawn = *lava.claims.respawn;
    const RoadSpan burns = *lava.claims.burns;
    const auto require = [&](bool holds, std::string_view rule) {
        lava.entry.Require(holds, "respawn", rule);
    };

    const auto hindrance = Hindrance(level, respawn);
    // The message is built even when the rule holds, hence the empty text in place of a missing
    // reason.
    require(!hindrance, "is " + hindrance.value_or(""));
    for (const LevelPlan::Piece& piece : level.pieces) {
        const PieceClaims& claims = piece.claims;
        require(!claims.burns || !claims.burns->Contains(respawn.distance),
                "is level with " + Describe(piece));
        // A one-way piece that begins before the lava ends may have been used already. With lava
        // from 100 to 120 and such a piece from 60 to 80, the respawn must lie past 80; a piece
        // that begins at 130 does not matter. One-way pieces must have a span.
        const bool isSpent = claims.isOneWay && claims.carries->from < burns.to;
        require(!isSpent || respawn.distance > claims.carries->to,
                Format("must be past {}, which works only once", Describe(piece)));
    }
    // The clones before the lava may all have burst by then.
    const float untouched = std::max(respawn.distance, burns.from);
    // The throw is measured from the respawn, not from `untouched`. With a respawn at 90 and lava
    // from 100, a clone at 95 is ignored, and one at 110 counts if a throw reaches 20.
    const auto isInReach = [&](RoadSpan target) {
        return target.from > untouched && target.from - respawn.distance <= ThrowReach;
    };
    // One target is enough, as CheckReach limits the gaps that follow it.
    require(std::ranges::any_of(Targets(level), isInReach),
            Format("must be within {} of a clone, set piece or finish beyond the lava", ThrowReach));
}

}  // namespace

void CheckLevel(const LevelPlan& level, const Json& file) {
    if (const auto hindrance = Hindrance(level, Start))
        file.Require(false, "pieces", Format("the start, at distance {}, is {}", StartDistance, *hindrance));
    CheckSetPieces(level);
    CheckClones(level);
    CheckReach(level, file);
    for (const LevelPlan::Piece& piece : level.pieces)
        if (piece.claims.burns)
            CheckRespawn(level, piece);
}

}  // namespace Cascade
