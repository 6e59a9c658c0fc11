/*
 * Works out the colour of a ball one direction at a time. A pattern tests its marks in turn and
 * returns at the first that holds the point, so the order of the tests is the order of the layers,
 * topmost first. Animals fold their front into one half with `OnFace`, so that one eye or cheek
 * gives two. Tilts and scattered points are kept in function statics, made at the first call,
 * while the patterns that take colours carry them by value in the returned function.
 */
#include "scenes/models/BallPatterns.h"

#include "engine/math/Curve.h"
#include "scenes/models/Paints.h"
#include "scenes/models/SphereMarks.h"

#include <array>
#include <optional>

namespace Cascade::BallPatterns {

using namespace Paints;
using namespace SphereMarks;

namespace {

/// The right half of the front, which stands for both halves of a face. The back lies off every mark.
Vec2 OnFace(Vec3 direction) {
    // Components of a unit direction never pass 1, so {2, 2} misses every face mark, and callers
    // need no test of their own for the back.
    return direction.z < 0 ? Vec2{std::abs(direction.x), direction.y} : Vec2{2, 2};
}

// Gives the glint, the pupil or the white, tested from the smallest oval to the largest, and
// nothing outside the eye, so the caller can go on to its next mark. As x is folded, the negative
// offsets move the glint and pupil towards the nose in both eyes.
std::optional<Color> Eye(Vec2 face, Vec2 center, float radius) {
    if (IsInOval(face, center + Vec2{-0.25f, 0.25f} * radius, Vec2{0.2f, 0.2f} * radius))
        return White;
    if (IsInOval(face, center + Vec2{-0.1f, 0} * radius, Vec2{0.6f, 0.65f} * radius))
        return Soot;
    if (IsInOval(face, center, {radius, radius}))
        return White;
    return {};
}

bool IsOnRing(Vec2 point, Vec2 center, float radius, float halfWidth) {
    return std::abs((point - center).Length() - radius) < halfWidth;
}

// Keeps only the bottom arc of a ring. A center at x = 0 gives one smile; one off the middle, such
// as the panda's 0.1 with radius 0.11, is mirrored into two arcs that meet under the nose.
bool IsOnSmile(Vec2 face, Vec2 center, float radius) {
    return face.y < center.y - 0.3f * radius && IsOnRing(face, center, radius, 0.025f);
}

bool IsOnDigit(Vec2 point, int digit) {
    constexpr float HalfStroke = 0.045f;
    if (digit == 8)
        return IsOnRing(point, {0, 0.125f}, 0.11f, HalfStroke) ||
               IsOnRing(point, {0, -0.115f}, 0.13f, HalfStroke);
    // Any digit but 8 is drawn as a 1: an upright stroke with round ends. Up to 0.22 from the
    // middle only x counts; beyond that the distance to the stroke's end does, so at x = 0 the ink
    // stops at 0.22 + 0.054 = 0.274.
    return Vec2{point.x, std::max(std::abs(point.y) - 0.22f, 0.0f)}.Length() < HalfStroke * 1.2f;
}

/// Which of `count` equal slices of [0, 1) holds `share`.
int Slice(float share, int count) {
    // A share of exactly 1 would give `count`, one past the end, so it goes to the last slice.
    return std::min(static_cast<int>(share * count), count - 1);
}

}  // namespace

Pattern Stars(Color ground, Color star) {
    return [=](Vec3 direction) {
        const Vec2 side = OnNearestSide(direction);
        if (IsInStar(side, 0.43f))
            return star;
        // The rim is the ground colour multiplied by a lighter, shaded copy of itself, which gives
        // a deeper tone of the same hue.
        return IsInStar(side, 0.57f) ? ground * Lerp(ground, White, 0.25f).Shaded(0.85f) : ground;
    };
}

Pattern CandySwirl(Color flavour) {
    return [=](Vec3 d) {
        // Swapping y and z measures the longitude around the z axis, so the arms meet at the front
        // and back. The arc from the pole twists them into a spiral. The factor 4 must stay whole
        // for the arms to join up after a full turn. The clamp keeps rounding from giving `acos` a
        // value outside its range.
        const float band =
            Repeat(4 * Longitude({d.x, d.z, d.y}) + 0.75f * std::acos(std::clamp(d.z, -1.0f, 1.0f)), 1);
        return band < 0.5f || (band > 0.71f && band < 0.79f) ? flavour : White;
    };
}

Pattern Billiard(Color color, int number) {
    return [=](Vec3 d) {
        // The disc is tested without z, so it lies on the front and the back alike. Outside it,
        // numbers above 8 get cream caps beyond |y| = 0.6, which leaves the colour as a band.
        if (Vec2{d.x, d.y}.Length() > 0.47f)
            return number > 8 && std::abs(d.y) > 0.6f ? Cream : color;
        const bool isInked = number < 10 ? IsOnDigit({d.x, d.y}, number)
                                         : IsOnDigit({d.x + 0.11f, d.y}, number / 10) ||
                                               IsOnDigit({d.x - 0.11f, d.y}, number % 10);
        return isInked ? Soot : White;
    };
}

Color BeachBall(Vec3 direction) {
    static const Quat tilt = Quat::Euler({40, 0, 25});
    constexpr std::array panels{Red, White, Blue, Yellow, Green, White, Orange, Purple};
    const Vec3 d = tilt * direction;
    // The white caps cover the two points where all eight panels would meet.
    return std::abs(d.y) > 0.965f ? White : panels[Slice(Longitude(d), panels.size())];
}

Color Football(Vec3 direction) {
    static const std::vector<Vec3> patches = [] {
        constexpr float HexagonReach = 1.0265f;  // Makes all the seams equally long.
        std::vector<Vec3> points(Corners().begin(), Corners().end());
        for (const Vec3 face : Faces())
            points.push_back(face * HexagonReach);
        return points;
    }();
    // The length of the nearest point tells the kind of patch: hexagon centres were pushed out to
    // 1.0265, so anything under 1.01 is a corner, and black. Keep the reach above this limit.
    if (Nearest(patches, direction).Length() < 1.01f)
        return Soot;
    return CellDepth(patches, direction) < 0.012f ? Steel.Shaded(0.7f) : White;
}

Color Basketball(Vec3 direction) {
    static const Quat tilt = Quat::Euler({15, 25, 20});
    const Vec3 d = tilt * direction;
    // The curved seams run at |x| = 0.5 + 0.3y²: at 0.5 on the equator and about 0.61 at y = 0.6.
    // The factor 1.2 below makes them a little thinner than the straight ones.
    const float offCurvedSeam = std::abs(std::abs(d.x) - 0.5f - 0.3f * d.y * d.y);
    return std::min({std::abs(d.x), std::abs(d.y), offCurvedSeam * 1.2f}) < 0.036f ? Soot : Orange;
}

Color Watermelon(Vec3 d) {
    const float zigzag = 0.09f * std::sin(17 * d.y) + 0.06f * Lumps(d, 9);
    const bool isStripe = Repeat(9 * Longitude(d) + zigzag, 1) < 0.42f;
    return isStripe ? Color::Hex(0x0C6B33) : Color::Hex(0x62DB4A);
}

Color Strawberry(Vec3 d) {
    static const std::vector<Vec3> seeds = Scatter(46);
    // Runs from 0 in the middle of each of six leaves to 0.5 between them, so the green reaches
    // down to y = 0.58 at a tip and only to 0.89 in a gap.
    const float leaf = std::abs(Repeat(6 * Longitude(d), 1) - 0.5f);
    if (d.y > 0.58f + 0.62f * leaf)
        return d.y > 0.992f ? Green.Shaded(0.6f) : Green;
    const Vec3 offSeed = d - Nearest(seeds, d);
    // Shrinking y before measuring stretches the seed upright, to 0.052 / 0.6, or about 0.087,
    // above and below its centre.
    return (offSeed * Vec3{1, 0.6f, 1}).Length() < 0.052f ? Yellow : Red;
}

/// Cut at both ends.
Color Citrus(Vec3 d) {
    const float radius = Vec2{d.x, d.y}.Length();
    if (radius > 0.84f)
        return Orange;
    // The distance to the nearest of eight walls, as a share of a segment, times the radius.
    // Without that factor the walls would narrow to nothing towards the core.
    const float offWall = (0.5f - std::abs(Repeat(8 * Longitude({d.x, d.z, d.y}), 1) - 0.5f)) * radius;
    return radius > 0.75f || radius < 0.09f || offWall < 0.035f ? Cream : Lerp(Yellow, Orange, radius);
}

Color Panda(Vec3 d) {
    const Vec2 face = OnFace(d);
    if (const auto eye = Eye(face, {0.34f, 0.1f}, 0.11f))
        return *eye;
    const Vec3 half{std::abs(d.x), d.y, d.z};
    const bool isFur = Distance(half, {0.62f, 0.72f, -0.3f}) < 0.3f ||
                       Distance(half, {0.5f, -0.82f, -0.25f}) < 0.26f || std::abs(d.z - 0.35f) < 0.2f ||
                       d.z > 0.97f;
    // Adding 0.3y to x slants the eye patches, with their lower ends outwards. The eyes were
    // tested earlier, so they show on top of the patches.
    const bool isFeature = IsInOval({face.x + 0.3f * face.y, face.y}, {0.39f, 0.07f}, {0.2f, 0.25f}) ||
                           IsInOval(face, {0, -0.15f}, {0.12f, 0.08f}) ||
                           IsOnSmile(face, {0.1f, -0.25f}, 0.11f);
    if (isFur || isFeature)
        return Soot;
    return IsInOval(face, {0.58f, -0.3f}, {0.13f, 0.08f}) ? Blush : White;
}

Color Ladybird(Vec3 d) {
    const Vec2 face = OnFace(d);
    if (const auto eye = Eye(face, {0.24f, -0.08f}, 0.17f))
        return *eye;
    if (IsOnSmile(face, {0, -0.25f}, 0.17f))
        return White;
    constexpr Vec3 Head{0, -0.26f, -0.966f};
    const bool isHead = Distance(d, Head) < 0.66f;
    const Vec3 spot = Nearest(Faces(), d);
    // Points with x = 0 get no spot, as they lie on the black line down the back, and neither do
    // those too close to the head.
    const bool isSpot = spot.x != 0 && Distance(spot, Head) > 0.9f && Distance(d, spot) < 0.2f;
    return isHead || isSpot || std::abs(d.x) < 0.025f ? Soot : Red;
}

Color Bee(Vec3 d) {
    const Vec2 face = OnFace(d);
    if (const auto eye = Eye(face, {0.27f, 0.1f}, 0.17f))
        return *eye;
    if (IsInOval(face, {0.47f, -0.18f}, {0.12f, 0.08f}))
        return Orange;
    if (d.y > 0 && IsInOval({std::abs(d.x), d.z}, {0.36f, 0.05f}, {0.33f, 0.24f}))
        return Lerp(White, Sky, std::abs(d.x));
    // Stripes start behind the face: z from -0.66 to -0.36 is black, then yellow to -0.06, and so
    // on every 0.6.
    const bool isStripe = d.z > -0.66f && Repeat(d.z + 0.66f, 0.6f) < 0.3f;
    return isStripe || IsOnSmile(face, {0, -0.1f}, 0.18f) ? Soot : Yellow;
}

Color Earth(Vec3 d) {
    const float ragged = Lumps(d, 8);
    const float height = Lumps(d, 3.1f) + 0.2f * ragged;
    if (std::abs(d.y) > 0.92f + 0.04f * ragged)
        return White;
    if (height > 0.12f)
        return height > 0.62f ? Lerp(Green, Yellow, 0.5f) : Green;
    return height > 0 ? Sky : Blue;
}

Color GasGiant(Vec3 d) {
    constexpr std::array belts{Brown, Orange, Cream, Color::Hex(0xD9531E), Gold,
                               Cream, Orange, Cream, Color::Hex(0xD9531E)};
    if (const Vec2 storm{0.3f, -0.25f}; IsInOval({d.x, d.y}, storm, {0.34f, 0.21f}))
        return IsInOval({d.x, d.y}, storm, {0.25f, 0.14f}) ? Red : Cream;
    // Nine belts from bottom to top: y = 0 without lumps gives 0.5 * 9 = 4.5, so belt 4, gold. The
    // lumps can push the share out of range near the poles, hence the clamp.
    return belts[Slice(Clamp01(0.5f + 0.5f * d.y + 0.035f * Lumps(d, 5)), belts.size())];
}

Color Moon(Vec3 d) {
    static const std::vector<Vec3> craters = Scatter(22);
    const Vec3 crater = Nearest(craters, d);
    // The sine of the crater's own height gives it a fixed but irregular radius, between 0.11 and
    // 0.29. Below 1 is the floor, up to 1.2 the rim.
    const float outward = Distance(d, crater) / (0.2f + 0.09f * std::sin(40 * crater.y));
    if (outward < 1)
        return Pink.Shaded(0.5f + 0.25f * outward);
    return outward < 1.2f ? Blush : Pink;
}

Color Magma(Vec3 d) {
    static const std::vector<Vec3> plates = Scatter(20);
    static const Gradient heat{
        {{0, Cream}, {0.014f, Yellow}, {0.04f, Orange}, {0.06f, Red}, {0.075f, Brown}, {0.16f, Soot}}};
    const Vec3 warp{std::sin(8 * d.y), std::sin(8 * d.z), std::sin(8 * d.x)};
    // The depth is 0 on a crack and grows into the plate, so the gradient cools from cream to
    // soot. The warp bends the otherwise straight cracks.
    return heat.Evaluate(CellDepth(plates, d + warp * 0.045f));
}

Color MirrorBall(Vec3 d) {
    constexpr std::array tiles{Pink, Purple, Sky, White, Mint, Pink, Yellow};
    constexpr int Rows = 9;
    constexpr float Grout = 0.07f;
    const float down = std::acos(std::clamp(d.y, -1.0f, 1.0f)) / Pi * Rows;
    const int row = static_cast<int>(down);
    // A whole number of tiles per row, so that the row closes without a cut tile, and fewer near
    // the poles to keep them roughly square: 18 in row 4, 3 in row 0.
    const float across = Longitude(d) * std::round(2 * Rows * std::sin((row + 0.5f) * Pi / Rows));
    if (Repeat(down + Grout / 2, 1) < Grout || Repeat(across + Grout / 2, 1) < Grout)
        return Soot;
    // Seeding by row and column gives every point of a tile the same colour on each call. No row
    // has more than 18 tiles, so the 100 keeps the rows' seeds apart.
    return tiles[RandomGenerator(row * 100 + static_cast<int>(across)).Below(tiles.size())];
}

/// Gold, set with a jewel on each of its six sides.
Color Treasure(Vec3 d) {
    const Vec2 side = OnNearestSide(d);
    const float outward = std::abs(side.x) + std::abs(side.y);
    if (outward < 0.36f) {
        const Color jewel = std::abs(d.z) > 0.7f ? Red : std::abs(d.x) > 0.7f ? Blue : Mint;
        // The inner diamond is the bright table; around it, the sign of x * y darkens two opposite
        // quarters, like cut facets.
        return outward < 0.19f ? Lerp(jewel, White, 0.35f) : jewel.Shaded(side.x * side.y > 0 ? 0.75f : 1);
    }
    if (outward < 0.43f || IsOnRing(side, {}, 0.6f, 0.03f))
        return Color::Hex(0xC26A08);
    return side.Length() < 0.6f ? Yellow : Gold;
}

}  // namespace Cascade::BallPatterns
