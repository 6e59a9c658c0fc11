/*
 * Checks positions, directions and closest points along a road made of points, measured by
 * distance from its start. Most cases use a corner simple enough to work out by hand; the search
 * for the closest point is compared with a brute-force scan of a winding road.
 */
#include "engine/path/RoadPath.h"

#include "support/WorldTest.h"

#include <limits>

namespace Engine {
namespace {

constexpr float Close = 1e-3f;

/// 10 along +z, then 10 along +x.
RoadPath Corner() {
    // The repeated point makes a piece of no length, which must neither add to the 20 nor upset
    // the directions.
    return RoadPath({{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {10, 0, 10}});
}

TEST(RoadPath, EndRulesDecideWhatLiesBeyondTheEnds) {
    const RoadPath path = Corner();
    // At 23 the road is passed by 3: Loop starts again at 3, while Reverse comes back to 17, which
    // is (7, 0, 10). At 43, Reverse has made one round trip of 40 and is at 3 again.
    const struct {
        float distance;
        EndRule rule;
        Vec3 point;
    } cases[] = {
        {14, EndRule::Stop, {4, 0, 10}},   {-3, EndRule::Stop, {0, 0, 0}},
        {23, EndRule::Stop, {10, 0, 10}},  {23, EndRule::Loop, {0, 0, 3}},
        {-3, EndRule::Loop, {7, 0, 10}},   {23, EndRule::Reverse, {7, 0, 10}},
        {-3, EndRule::Reverse, {0, 0, 3}}, {43, EndRule::Reverse, {0, 0, 3}},
    };
    EXPECT_FLOAT_EQ(path.Length(), 20);
    for (const auto& [distance, rule, point] : cases)
        EXPECT_THAT(path.PointAt(distance, rule), IsNear(point, Close)) << distance;
}

TEST(RoadPath, TurnsSmoothlyAndNeverBanks) {
    const RoadPath corner = Corner();
    EXPECT_THAT(corner.DirectionAt(0), IsNear(Vec3::Forward, Close));
    // The two sides of the corner must agree, so the turn is spread out instead of jumping there.
    EXPECT_THAT(corner.DirectionAt(9.999f), IsNear(corner.DirectionAt(10.001f), Close));
    EXPECT_THAT(corner.DirectionAt(20), IsNear(Vec3::Right, Close));

    // A climb of 3 over 4 has length 5, hence 0.8 and 0.6. Up tilts back within the same plane,
    // without leaning sideways.
    const Quat climbing = RoadPath({{0, 0, 0}, {4, 3, 0}}).RotationAt(1);
    EXPECT_THAT(climbing * Vec3::Forward, IsNear(Vec3{0.8f, 0.6f, 0}, Close));
    EXPECT_THAT(climbing * Vec3::Up, IsNear(Vec3{-0.6f, 0.8f, 0}, Close));
}

TEST(RoadPath, FindsTheClosestPointOfAWindingRoadFromNearAndFar) {
    std::vector<Vec3> points;
    for (float turn = 0; turn < 20; turn += 0.05f)
        points.push_back({20 * std::sin(turn), -2 * turn, 20 * std::cos(turn) + 3 * turn});
    const RoadPath path(points);

    // The fixed seed makes a failure repeatable.
    RandomGenerator random(1);
    for (const float reach : {10.0f, 60.0f, 2000.0f})
        for (int i = 0; i < 100; ++i) {
            const Vec3 point =
                path.PointAt(random.Range(0, path.Length())) + random.InsideUnitSphere() * reach;
            // Samples every 0.1 can miss the true nearest point, so this is an upper bound: the
            // search may do better, but not worse by more than the tolerance.
            float least = std::numeric_limits<float>::infinity();
            for (float distance = 0; distance < path.Length(); distance += 0.1f)
                least = std::min(least, Distance(point, path.PointAt(distance)));
            EXPECT_LE(Distance(point, path.PointAt(path.ClosestDistance(point))), least + Close);
        }
}

TEST(RoadPath, ClosestDistanceStaysWithinTheRoad) {
    const RoadPath path = Corner();
    EXPECT_EQ(path.ClosestDistance({-4, 1, -2}), 0);
    EXPECT_EQ(path.ClosestDistance({15, 1, 12}), path.Length());
    // Comparisons with NaN are false, so a search could end with no result; the start is expected
    // instead.
    EXPECT_EQ(path.ClosestDistance({std::nanf(""), 0, 0}), 0);
}

TEST(RoadPath, OnePointMakesAPathOfNoLength) {
    const RoadPath path({{1, 2, 3}});
    EXPECT_EQ(path.Length(), 0);
    // Looping over a length of zero must not divide by it.
    EXPECT_EQ(path.PointAt(5, EndRule::Loop), (Vec3{1, 2, 3}));
    EXPECT_EQ(path.DirectionAt(5), Vec3::Forward);
    EXPECT_EQ(path.ClosestDistance({9, 9, 9}), 0);
}

}  // namespace
}  // namespace Engine
