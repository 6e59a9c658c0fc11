/*
 * Checks the geometry of a road made of stretches: positions, widths, headings and heights at
 * given distances, and how drops and omitted parts change them.
 */
#include "scenes/level/RoadLayout.h"

#include "support/Matchers.h"

namespace Cascade {
namespace {

// The fields are length, turn in degrees, rise and width. The joints fall at 20, 50 and 60 and the
// end at 85.
const std::vector<Stretch> Winding{{20, 0, 0, 8}, {30, 30, 4, 8}, {10, 0, 2, 5}, {25, -60, -5, 12}};

TEST(RoadLayout, EachStretchEndsWhereItsEntrySays) {
    const RoadLayout road(Winding);
    // An arc of length 30 that turns 30 degrees has a radius of about 57.3, so the bend ends near
    // x 7.7, z 48.6.
    const float radius = 30 / Radians(30);
    const Vec3 endOfBend{radius * (1 - std::cos(Radians(30))), 4, 20 + radius * std::sin(Radians(30))};
    EXPECT_THAT(road.PointAt({50}), IsNear(endOfBend, 1e-3f));
    EXPECT_THAT(road.PointAt({50, 2}), IsNear(endOfBend + Quat::Yaw(30) * Vec3::Right * 2, 1e-3f));
    EXPECT_FLOAT_EQ(road.WidthAt(60), 5);
    // The turns add up to 30 - 60 = -30 and the rises to 4 + 2 - 5 = 1.
    EXPECT_FLOAT_EQ(road.HeadingAt(85), -30);
    EXPECT_FLOAT_EQ(road.HeightAt(85), 1);
}

TEST(RoadLayout, HasNoKinksAndClimbsThroughAJointWithoutLevellingOff) {
    const RoadLayout road(Winding);
    for (const float joint : {20.0f, 50.0f, 60.0f})
        EXPECT_THAT(road.RotationAt(joint - 0.1f) * Vec3::Forward,
                    IsNear(road.RotationAt(joint + 0.1f) * Vec3::Forward, 0.02f));
    // The slopes on either side are 4/30 and 2/10, or about 0.33 over these two units. A profile
    // that flattened at the joint would climb much less.
    EXPECT_GT(road.HeightAt(51) - road.HeightAt(49), 0.25f);
    // The summed rises peak at 4 + 2 = 6, so smoothing must not overshoot that or dip below 0.
    for (float distance = 0; distance < 85; distance += 0.5f)
        EXPECT_THAT(road.HeightAt(distance), testing::AllOf(testing::Ge(0), testing::Le(6))) << distance;
}

TEST(RoadLayout, ADropLowersAllThatFollowsAndMovesNothingElse) {
    const RoadLayout before(Winding);
    RoadLayout road(Winding);
    road.Drop({10, 11}, 40);
    EXPECT_EQ(road.PointAt({10}), before.PointAt({10}));
    EXPECT_THAT(road.PointAt({70, 1}), IsNear(before.PointAt({70, 1}) - Vec3::Up * 40, 1e-3f));
    // The edges of the drop must appear as stations, or its step would be blurred.
    EXPECT_THAT(road.Stations({0, 20}, 1), testing::ElementsAre(0, 10, 11, 20));
}

TEST(RoadLayout, OverlappingOmissionsMakeOneGap) {
    RoadLayout road(Winding);
    road.Omit({34, 40}, {RoadPart::Rails});
    // The cut takes deck and rails, the omissions just rails. The rails are thus missing from 30
    // to 40, the deck from 30 to 36.
    road.Cut({30, 36});
    road.Omit({31, 33}, {RoadPart::Rails});
    const auto span = [](float from, float to) { return testing::FieldsAre(from, to); };
    EXPECT_THAT(road.SpansWith(RoadPart::Rails, {20, 50}), testing::ElementsAre(span(20, 30), span(40, 50)));
    EXPECT_THAT(road.SpansWith(RoadPart::Deck, {32, 50}), testing::ElementsAre(span(36, 50)));
}

}  // namespace
}  // namespace Cascade
