/*
 * Provides the sums for painting patterns by direction: sets of marks spread over the sphere, the
 * cells around them, and tests for shapes on a flat patch. A painter can pick the nearest mark,
 * measure how deep in its cell a direction lies, or flatten the direction and test it against an
 * oval or a star. The two regular sets are worked out once and kept, so their spans stay valid;
 * Scatter makes a new vector on each call.
 */
#include "scenes/models/SphereMarks.h"

namespace Cascade::SphereMarks {

namespace {

constexpr float GoldenRatio = 1.618034f;

/// Every way of signing the components of each seed and of rolling them round.
std::vector<Vec3> Symmetries(std::initializer_list<Vec3> seeds) {
    std::vector<Vec3> points;
    for (const Vec3 seed : seeds)
        for (int signs = 0; signs < 8; ++signs) {
            // The bits 1, 2 and 4 of the counter stand for x, y and z, so the eight rounds cover
            // all choices of sign.
            const auto sign = [signs](int bit) { return signs & bit ? -1.0f : 1.0f; };
            // Comparing exactly is enough to drop repeats, because they differ only by order and
            // sign of the same floats, and -0 equals 0. The seed (0, 1, GoldenRatio) gives 24
            // candidates, of which 12 remain.
            const Vec3 p = seed.Normalized() * Vec3{sign(1), sign(2), sign(4)};
            for (const Vec3 rolled : {p, Vec3{p.y, p.z, p.x}, Vec3{p.z, p.x, p.y}})
                if (std::ranges::find(points, rolled) == points.end())
                    points.push_back(rolled);
        }
    return points;
}

}  // namespace

std::span<const Vec3> Corners() {
    static const std::vector<Vec3> corners = Symmetries({{0, 1, GoldenRatio}});
    return corners;
}

std::span<const Vec3> Faces() {
    static const std::vector<Vec3> faces = Symmetries({{1, 1, 1}, {0, GoldenRatio, 1 / GoldenRatio}});
    return faces;
}

std::vector<Vec3> Scatter(int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        // Takes the middles of equal slices of height, which have equal areas on a sphere: a count
        // of 4 gives 0.75, 0.25, -0.25 and -0.75. The poles themselves are left out.
        const float y = 1 - (2.0f * i + 1) / count;
        // Turning by the golden ratio of a circle each time keeps successive points from lining up
        // in columns.
        points.push_back(Quat::Yaw(360 * GoldenRatio * i) * Vec3{0, y, std::sqrt(1 - y * y)});
    }
    return points;
}

// The largest dot product marks the smallest angle, if all points are of equal length. `points`
// must not be empty.
Vec3 Nearest(std::span<const Vec3> points, Vec3 direction) {
    return std::ranges::max(points, {}, [direction](Vec3 point) { return Dot(point, direction); });
}

float CellDepth(std::span<const Vec3> points, Vec3 direction) {
    float best = -1, second = -1;
    for (const Vec3 point : points) {
        const float nearness = Dot(point, direction);
        // Must come before `best` is updated, since a new best pushes the old one into second
        // place. With 0.9 and then 0.5, the result is 0.9 - 0.5 = 0.4.
        second = std::max(second, std::min(best, nearness));
        best = std::max(best, nearness);
    }
    return best - second;
}

float Longitude(Vec3 direction) {
    // Starts at 0 toward +z and reaches 0.25 at +x. The negative angles on the other half are
    // wrapped, so -x gives 0.75.
    return Repeat(std::atan2(direction.x, direction.z) / (2 * Pi), 1);
}

Vec2 OnNearestSide(Vec3 direction) {
    // Drops the largest component and keeps its sign out of the result, so opposite sides share
    // coordinates: (0.6, 0, -0.8) and (0.6, 0, 0.8) both give (0.6, 0). On a tie z goes first,
    // then x.
    const auto [x, y, z] = direction;
    if (std::abs(z) >= std::max(std::abs(x), std::abs(y)))
        return {x, y};
    return std::abs(x) >= std::abs(y) ? Vec2{z, y} : Vec2{x, z};
}

float Lumps(Vec3 direction, float frequency) {
    const auto [x, y, z] = direction * frequency;
    // Each sine is bent by another axis, which breaks up the regular grid that plain sines would
    // show.
    const float sum = std::sin(x + 1.3f * std::sin(1.7f * y + 1)) +
                      std::sin(y + 1.3f * std::sin(1.9f * z + 2)) +
                      std::sin(z + 1.3f * std::sin(1.5f * x + 4));
    return sum / 2.5f;
}

bool IsInOval(Vec2 point, Vec2 center, Vec2 radii) {
    return ((point - center) / radii).LengthSquared() < 1;
}

bool IsInStar(Vec2 point, float radius) {
    constexpr float Arm = 2 * Pi / 5;
    constexpr float Slimness = 1.95f;  // How fast an arm narrows toward its tip.
    const float length = point.Length();
    if (length > radius)
        return false;
    // Folds the five arms into one, measured from +y: 0 along the middle of an arm, and up to 36
    // degrees in a notch.
    const float offArm = std::abs(Repeat(std::atan2(point.x, point.y) + Arm / 2, Arm) - Arm / 2);
    // On an arm's middle the factor is 1, so the tip reaches `radius`; in a notch it is about
    // 1.96, so the edge there lies at 0.51 of it.
    return length * (std::cos(offArm) + Slimness * std::sin(offArm)) < radius;
}

}  // namespace Cascade::SphereMarks
