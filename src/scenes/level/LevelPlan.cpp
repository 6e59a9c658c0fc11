/*
 * Turns a level's JSON into a `LevelPlan`, refusing the first entry that breaks a rule. The road
 * is read first, since clones and pieces are placed on it; each piece's reader then gets that same
 * road by reference and may change it. Rules that need only one entry, or the entries before it,
 * are checked while reading. Misspelt fields and the rules between entries come last, when
 * everything has been read.
 */
#include "scenes/level/LevelPlan.h"

#include "scenes/level/Fields.h"
#include "scenes/level/LevelChecks.h"
#include "scenes/level/PieceTypes.h"

namespace Cascade {
namespace {

constexpr float DefaultWidth = 9;
constexpr float SteepestSlope = 0.25f;
/// The aim starts along +z at every hand-over, so the road must never stray far from it.
constexpr float WidestHeading = 40;

// A missing "width" carries on from the stretch before. The turn limit keeps the bend's radius,
// which is length over angle, at least as large as the wider end: for length 10 and width 9 that
// is 10 / 9 radians, so the message says at most 63 degrees.
Stretch ReadStretch(const Json& entry, float widthBefore) {
    const Stretch stretch{.length = ReadBetween(entry, "length", 2, 200),
                          .turn = entry.Get("turn", 0.0f),
                          .rise = entry.Get("rise", 0.0f),
                          .width = ReadBetween(entry, "width", 4, 16, widthBefore)};
    const float widest = std::max(stretch.width, widthBefore);
    entry.Require(Radians(std::abs(stretch.turn)) * widest <= stretch.length, "turn",
                  Format("is too tight: at most {:.0f} degrees for this length and width",
                         std::floor(Degrees(stretch.length / widest))));
    entry.Require(std::abs(stretch.rise) <= SteepestSlope * stretch.length, "rise",
                  "is too steep: at most a quarter of the length");
    return stretch;
}

void CheckFirstStretch(const Json& entry, const Stretch& stretch) {
    entry.Require(stretch.length > StartDistance, "length",
                  Format("must be above {}, where the player's ball starts", StartDistance));
    entry.Require(stretch.turn == 0, "turn", "must be 0 in the first stretch");
    entry.Require(stretch.rise == 0, "rise", "must be 0 in the first stretch");
}

RoadLayout ReadRoad(const Json& list) {
    std::vector<Stretch> stretches;
    float heading = 0;
    for (const Json& entry : list.Items()) {
        const float widthBefore = stretches.empty() ? DefaultWidth : stretches.back().width;
        const Stretch stretch = ReadStretch(entry, widthBefore);
        // The first stretch has no width before it to compare with, only the default, so the limit
        // on width change starts with the second.
        if (stretches.empty())
            CheckFirstStretch(entry, stretch);
        else
            entry.Require(std::abs(stretch.width - widthBefore) <= stretch.length, "width",
                          "must not change by more than the stretch is long");
        // Turns add up with their signs: 30 and then 20 is refused at 50, while 30 and then -20
        // leaves the road at 10.
        heading += stretch.turn;
        entry.Require(
            std::abs(heading) <= WidestHeading, "turn",
            Format("heads the road {} degrees from straight ahead; at most {}", heading, WidestHeading));
        stretches.push_back(stretch);
    }
    if (stretches.empty())
        list.Refuse("needs at least one stretch");
    // These are added without the checks above, but the width limit still holds: even a road of
    // the greatest width, 16, narrows to 8 over a run-up of 8.
    stretches.push_back({.length = FinishRunUp, .width = FinishWidth});
    stretches.push_back({.length = FinishLength, .width = FinishWidth});
    return RoadLayout(stretches);
}

/// Where a formation's clones stand: to the right of the entry's spot and ahead of it, in spacings.
std::vector<Vec2> Formation(const Json& entry) {
    const std::string name = entry["formation"].As<std::string>();
    const int count = entry["count"].As<int>();
    // Two is the least because a ring of one would divide by the sine of a half turn, which is
    // about 0. It also means the loop runs, so an unknown name is refused. 21 fills a wedge of six
    // ranks.
    entry.Require(count >= 2 && count <= 21, "count", "must be from 2 to 21");

    std::vector<Vec2> places;
    for (int i = 0; i < count; ++i) {
        const float index = static_cast<float>(i);
        if (name == "row") {
            // Centred on the spot: four clones stand at -1.5, -0.5, 0.5 and 1.5.
            places.push_back({index - (count - 1) / 2.0f, 0});
        } else if (name == "column") {
            places.push_back({0, index});
        } else if (name == "wedge") {
            // Rank r begins at index r(r + 1) / 2, and this inverts that: index 3 gives (5 - 1) /
            // 2 = 2. Indices 3, 4 and 5 then stand at -1, 0 and 1. Ranks are sin 60° apart, so
            // neighbours in different ranks are also one spacing apart.
            const float rank = std::floor((std::sqrt(8 * index + 1) - 1) / 2);
            places.push_back({index - rank * (rank + 2) / 2, rank * std::sin(Radians(60))});
        } else {
            entry.Require(name == "ring", "formation", "must be row, column, wedge or ring");
            const float angle = 2 * Pi * index / count;
            // The radius makes the chord between neighbours exactly 1: six clones get a radius of
            // 1. The first stands nearest the start of the road.
            places.push_back(Vec2{std::sin(angle), -std::cos(angle)} / (2 * std::sin(Pi / count)));
        }
    }
    return places;
}

std::vector<RoadSpot> ReadClones(const Json& entry, const RoadLayout& road) {
    const RoadSpot spot = ReadRoadSpot(entry, road);
    if (!entry.Has("formation"))
        return {spot};
    const float spacing = ReadBetween(entry, "spacing", CloneSpacing, 30, 2.5f);
    const Quat yaw = Quat::Yaw(entry.Get("yaw", 0.0f));
    std::vector<RoadSpot> spots;
    for (const Vec2 place : Formation(entry)) {
        // The shift is added to distance and offset, not to a point in the world, so a formation
        // on a bend curves with the road.
        const Vec3 shift = yaw * Vec3{place.x, 0, place.y} * spacing;
        spots.push_back({spot.distance + shift.z, spot.offset + shift.x});
    }
    return spots;
}

LevelPlan::Piece ReadPieceEntry(const Json& entry, RoadLayout& road) {
    PiecePlan plan(entry, road);
    // Must come before the plan's claims are copied below, as the type's reader is what fills them
    // in.
    PieceBuild build = ReadPiece(plan);
    return {entry, entry["type"].As<std::string>(), plan.spot, plan.yaw, plan.Claims(), std::move(build)};
}

void ReadChains(const Json& list, std::span<int> chains) {
    const std::vector<int> counts = list.AsList<int>();
    // The size is tested first because `std::ranges::min` must not be given an empty list.
    if (counts.size() != chains.size() || std::ranges::min(counts) < 1)
        list.Refuse("must be five counts of at least 1");
    std::ranges::copy(counts, chains.begin());
}

}  // namespace

LevelPlan::LevelPlan(const Json& file) : road(ReadRoad(file["road"])) {
    // Read and dropped, so that it does not count as an unread field below.
    file.Get<std::string>("idea", {});  // For whoever reads the file.
    for (const Json& entry : ItemsOf(file, "clones"))
        for (const RoadSpot spot : ReadClones(entry, road))
            clones.push_back({entry, spot});
    for (const Json& entry : ItemsOf(file, "pieces"))
        pieces.push_back(ReadPieceEntry(entry, road));
    if (file.Has("chains"))
        ReadChains(file["chains"], chains);
    // Has to follow every read above, or fields still to be read would be refused.
    file.RefuseUnreadFields();
    CheckLevel(*this, file);
}

}  // namespace Cascade
