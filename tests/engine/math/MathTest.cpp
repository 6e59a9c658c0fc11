/*
 * Pins the conventions of rotations, direction blending and curves on which other code depends.
 * Expected values are worked out by hand, with tolerances where rounding enters.
 */
#include "support/WorldTest.h"

#include "engine/math/Curve.h"

namespace Engine {
namespace {

TEST(Rotation, IsLeftHandedAndAppliedAboutZThenXThenY) {
    EXPECT_THAT(Quat::Yaw(90) * Vec3::Forward, IsNear(Vec3::Right, 1e-6f));
    EXPECT_THAT(Quat::Euler({90, 0, 0}) * Vec3::Forward, IsNear(-Vec3::Up, 1e-6f));
    // About Z, right turns to up; about X, up turns to forward; about Y, forward turns to right.
    // Another order would end elsewhere.
    EXPECT_THAT(Quat::Euler({90, 90, 90}) * Vec3::Right, IsNear(Vec3::Right, 1e-6f));
    EXPECT_THAT(Quat::Euler({90, 90, 90}) * Vec3::Up, IsNear(Vec3::Forward, 1e-6f));
}

TEST(Rotation, ReadsBackAsAnglesFrom0To360) {
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -20, -30}, {350, 340, 330}},
                                           {{0, 480, -180}, {0, 120, 180}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [given, read] : cases) {
        const Vec3 angles = Quat::Euler(given).EulerAngles();
        // An angle of 0 may read back as 359.99, so x and z are compared round the circle.
        EXPECT_THAT((Vec3{std::remainder(angles.x - read.x, 360.0f), angles.y - read.y,
                          std::remainder(angles.z - read.z, 360.0f)}),
                    IsNear(Vec3::Zero, 0.05f));
        EXPECT_GE(std::min({angles.x, angles.y, angles.z}), 0);
        EXPECT_LT(std::max({angles.x, angles.y, angles.z}), 360);
    }
}

TEST(Rotation, LooksAlongAnyDirection) {
    for (const Vec3 direction : {Vec3{1, 2, 3}, Vec3{0, 0, -1}, Vec3::Up, -Vec3::Up})
        EXPECT_THAT(Quat::LookRotation(direction) * Vec3::Forward, IsNear(direction.Normalized(), 1e-5f));
    // A level right-hand side means that the view does not roll.
    EXPECT_NEAR((Quat::LookRotation({1, 2, 3}) * Vec3::Right).y, 0, 1e-6f);
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero), Quat::Identity);
}

TEST(SphericalBlend, TurnsTheDirectionAndBlendsTheLength) {
    // The length is halfway from 2 to 4, so 3.
    EXPECT_THAT(Slerp(Vec3{0, 0, 2}, Vec3{4, 0, 0}, 0.5f), IsNear(Vec3{1, 0, 1}.Normalized() * 3, 1e-5f));
    // A blend beyond 1 stops at the end value.
    EXPECT_THAT(Slerp(Vec3{0, 0, 2}, Vec3{4, 0, 0}, 7), IsNear(Vec3{4, 0, 0}, 1e-5f));
    EXPECT_THAT(Slerp(Vec3::Zero, Vec3{0, 0, 4}, 0.5f), IsNear(Vec3{0, 0, 2}, 1e-5f));
    // Between opposite directions no one turn is the right one, so the length alone is checked.
    EXPECT_NEAR(Slerp(Vec3::Forward, -Vec3::Forward, 0.5f).Length(), 1, 1e-5f);
}

TEST(Curve, IsStraightBetweenKeysAndLevelBeyondThem) {
    const Curve curve{{{0, 1}, {0.5f, 3}, {1, 2}}};
    // 0.25 is halfway from 1 to 3, giving 2, and 0.75 halfway from 3 to 2, giving 2.5.
    for (const auto [time, value] : {Vec2{-1, 1}, Vec2{0.25f, 2}, Vec2{0.75f, 2.5f}, Vec2{9, 2}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
}

}  // namespace
}  // namespace Engine
