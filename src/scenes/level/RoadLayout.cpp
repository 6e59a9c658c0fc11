/*
 * Turns a list of stretches into joints laid end to end, then answers each question about the road
 * by finding the two joints around a distance and blending between them. Drops stay out of the
 * joints and are taken off when a height is asked for, so they never shift the ground plan.
 * Omissions are kept sorted by their start, an order that the search for unbroken spans depends
 * on.
 */
#include "scenes/level/RoadLayout.h"

namespace Cascade {
namespace {

/// From the start of an arc to its end, on the ground plan.
Vec3 Chord(float heading, float turn, float length) {
    const float halfTurn = Radians(turn) / 2;
    // An arc of length L that turns by 2h radians has the chord L * sin(h) / h: 10 units through
    // 90 degrees give about 9.0. A straight stretch would divide zero by zero, so it returns its
    // length.
    const float chord = halfTurn == 0 ? length : length * std::sin(halfTurn) / halfTurn;
    return Quat::Yaw(heading + turn / 2) * Vec3::Forward * chord;
}

/// The slope at which two stretches meet without a kink, and without either overshooting its rise.
float SharedSlope(const Stretch& before, const Stretch& after) {
    const float a = before.rise / before.length, b = after.rise / after.length;
    // The harmonic mean leans to the gentler side: 0.1 and 0.3 meet at 0.15. Where a climb meets a
    // fall or a level stretch the joint is level, which also keeps a + b from being zero.
    return a * b > 0 ? 2 * a * b / (a + b) : 0;
}

}  // namespace

RoadLayout::RoadLayout(const std::vector<Stretch>& stretches) {
    // Starting at the first stretch's own width keeps that stretch equally wide throughout.
    joints.push_back({0, Vec3::Zero, 0, stretches.front().width});
    for (const Stretch& stretch : stretches) {
        const Joint& last = joints.back();
        const Vec3 travel = Chord(last.heading, stretch.turn, stretch.length).WithY(stretch.rise);
        joints.push_back({last.distance + stretch.length, last.point + travel, last.heading + stretch.turn,
                          stretch.width});
    }
    // Joint i lies between stretches i - 1 and i. The first and last joints are left at slope 0,
    // so the road starts and ends level.
    for (std::size_t i = 1; i < stretches.size(); ++i)
        joints[i].slope = SharedSlope(stretches[i - 1], stretches[i]);
}

void RoadLayout::Drop(RoadSpan span, float height) {
    drops.push_back({span, height});
}

void RoadLayout::Omit(RoadSpan span, std::initializer_list<RoadPart> parts) {
    for (const RoadPart part : parts)
        omissions.push_back({span, part});
    // SpansWith walks these in order of their start and would give wrong spans without the sort.
    std::ranges::stable_sort(omissions, {}, [](const Omission& omission) { return omission.span.from; });
}

void RoadLayout::Cut(RoadSpan span) {
    Omit(span, {RoadPart::Deck, RoadPart::Floor, RoadPart::Rails, RoadPart::Walls});
}

Vec3 RoadLayout::PointAt(RoadSpot spot) const {
    const auto [from, to, fraction] = Locate(spot.distance);
    const float onRoad = std::clamp(spot.distance, 0.0f, Length());
    const float turn = (to.heading - from.heading) * fraction;
    // Part of an arc is an arc of the same curvature, so the chord is taken afresh for the turn
    // and length covered so far.
    const Vec3 center = from.point + Chord(from.heading, turn, onRoad - from.distance);
    // On the road the z term is zero. Past either end it carries the point straight on along the
    // end's heading.
    const Vec3 aside = Quat::Yaw(from.heading + turn) * Vec3{spot.offset, 0, spot.distance - onRoad};
    return (center + aside).WithY(HeightAt(spot.distance));
}

float RoadLayout::HeightAt(float distance) const {
    const auto [from, to, t] = Locate(distance);
    const float length = to.distance - from.distance;
    // This is a cubic Hermite curve: the smooth step joins the two heights, and the second term
    // gives the curve its slope at each joint without changing the heights there.
    float height = Lerp(from.point.y, to.point.y, SmoothStep(0, 1, t)) +
                   length * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
    // A drop of 4 over the span 10 to 12 has taken off 2 at distance 11.
    for (const auto& [span, fall] : drops)
        height -= fall * InverseLerp(span.from, span.to, distance);
    return height;
}

float RoadLayout::WidthAt(float distance) const {
    const auto [from, to, fraction] = Locate(distance);
    return Lerp(from.width, to.width, SmoothStep(0, 1, fraction));
}

float RoadLayout::HeadingAt(float distance) const {
    const auto [from, to, fraction] = Locate(distance);
    return Lerp(from.heading, to.heading, fraction);
}

Quat RoadLayout::RotationAt(float distance) const {
    constexpr float Reach = 0.05f;
    // Sampling 0.05 to either side takes in hills and drops alike. It needs no special case at the
    // ends, as PointAt goes on beyond them.
    return Quat::LookRotation(PointAt({distance + Reach}) - PointAt({distance - Reach}));
}

bool RoadLayout::Has(RoadPart part, float distance) const {
    return std::ranges::none_of(omissions, [&](const Omission& omission) {
        return omission.part == part && omission.span.Contains(distance);
    });
}

std::vector<RoadSpan> RoadLayout::SpansWith(RoadPart part, RoadSpan within) const {
    std::vector<RoadSpan> spans;
    for (const Omission& omission : omissions) {
        if (omission.part != part || !omission.span.Overlaps(within))
            continue;
        if (omission.span.from > within.from)
            spans.push_back({within.from, omission.span.from});
        // What is left of `within` shrinks from the front: 0 to 100 without 20 to 30 gives 0 to
        // 20, then 30 to 100. An omission nested in an earlier one no longer overlaps the rest and
        // is skipped.
        within.from = omission.span.to;
    }
    if (within.from < within.to)
        spans.push_back(within);
    return spans;
}

std::vector<float> RoadLayout::Stations(RoadSpan span, float step) const {
    constexpr float Closest = 0.01f;
    std::vector<float> corners;
    for (const Joint& joint : joints)
        corners.push_back(joint.distance);
    for (const Fall& drop : drops)
        corners.insert(corners.end(), {drop.span.from, drop.span.to});
    // Corners at or just before the end give way to the end itself, which is added exactly.
    std::erase_if(corners, [&](float corner) { return corner > span.to - Closest; });
    std::ranges::sort(corners);
    corners.push_back(span.to);

    std::vector<float> stations{span.from};
    for (const float corner : corners) {
        const RoadSpan leg{stations.back(), corner};
        // Skips corners before the start, whose leg has a negative length, and near duplicates.
        // The end is kept however short its leg.
        if (leg.Length() < Closest && corner != span.to)
            continue;
        // A bending leg of 10 with a step of 3 becomes four pieces of 2.5. Drops need no extra
        // stations, since they fall evenly between corners.
        const int count = IsStraightAt(leg.Middle()) ? 1 : static_cast<int>(std::ceil(leg.Length() / step));
        for (int i = 1; i < count; ++i)
            stations.push_back(leg.from + leg.Length() * i / count);
        stations.push_back(corner);
    }
    return stations;
}

RoadLayout::Between RoadLayout::Locate(float distance) const {
    // Leaving the first and last joints out of the search means `from` and `to` both exist for any
    // distance: one before the start uses the first stretch, one past the end the last.
    const auto to =
        std::ranges::upper_bound(joints.begin() + 1, joints.end() - 1, distance, {}, &Joint::distance);
    const auto from = to - 1;
    return {*from, *to, InverseLerp(from->distance, to->distance, distance)};
}

bool RoadLayout::IsStraightAt(float distance) const {
    const Between around = Locate(distance);
    // Equal heights are enough to mean level, because a stretch without rise has slope 0 at both
    // of its joints.
    return around.from.heading == around.to.heading && around.from.width == around.to.width &&
           around.from.point.y == around.to.point.y;
}

}  // namespace Cascade
