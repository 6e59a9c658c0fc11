/*
 * Finds where things fall on the picture and whether they may be seen, and builds the matrices for
 * shaders. Points go into the eye's space first, where z is the distance ahead; perspective then
 * divides by it, and an orthographic view does not. Both kinds of `Sees` share one test against
 * six planes and differ in how they measure a shape's reach.
 */
#include "engine/render/View.h"

namespace Engine {
namespace {

/// Whether something about `center` (in the eye's space) reaches inside all six sides of the view. `reach`
/// gives how far it extends along a direction, times that direction's length.
template <class Reach>
bool ReachesInside(const View& view, Vec3 center, Reach reach) {
    // In perspective the four sides are planes through the eye, |x| <= slope * z; otherwise they
    // stand at a fixed margin. The outward directions are not of length 1, so `reach` must scale
    // with them. With a slope of 1, a sphere of radius 1 at (5, 0, 3) gives 5 - 3 - 1.41 = 0.59,
    // above 0 and so out of sight. Shapes near a corner may pass and still be unseen.
    const Vec2 slope = view.isOrthographic ? Vec2{} : view.halfExtent;
    const Vec2 margin = view.isOrthographic ? view.halfExtent : Vec2{};
    const auto isWithin = [&](Vec3 outward, float limit) {
        return Dot(outward, center) - reach(outward) <= limit;
    };
    return isWithin({0, 0, -1}, -view.nearClip) && isWithin({0, 0, 1}, view.farClip) &&
           isWithin({1, 0, -slope.x}, margin.x) && isWithin({-1, 0, -slope.x}, margin.x) &&
           isWithin({0, 1, -slope.y}, margin.y) && isWithin({0, -1, -slope.y}, margin.y);
}

}  // namespace

Vec3 View::ToScreen(Vec3 point) const {
    constexpr float LeastDepth = 1e-4f;
    const Vec3 seen = ToEye(point);
    // Avoids dividing by zero beside the eye. The sign stays, so a point behind comes out
    // mirrored, and only the negative z returned tells it apart.
    const float depth = isOrthographic ? 1 : std::copysign(std::max(std::abs(seen.z), LeastDepth), seen.z);
    const Vec2 pixel = (Vec2{seen.x, seen.y} / (halfExtent * depth) + Vec2{1, 1}) * size / 2;
    return {pixel.x, pixel.y, seen.z};
}

bool View::Sees(Vec3 center, float radius) const {
    return ReachesInside(*this, ToEye(center), [radius](Vec3 outward) { return radius * outward.Length(); });
}

bool View::Sees(const Bounds& box, const Affine& placement) const {
    const Vec3 half = box.Size() / 2;
    // The box's half edges in the eye's space. Its reach along a direction is the sum of their
    // extents along it, whatever their signs.
    const Vec3 x = DirectionToEye(placement.x * half.x), y = DirectionToEye(placement.y * half.y),
               z = DirectionToEye(placement.z * half.z);
    return ReachesInside(*this, ToEye(placement.Point(box.Center())), [&](Vec3 outward) {
        return std::abs(Dot(outward, x)) + std::abs(Dot(outward, y)) + std::abs(Dot(outward, z));
    });
}

std::array<float, 16> View::Projection() const {
    const float range = farClip - nearClip;
    std::array<float, 16> matrix{};
    matrix[0] = 1 / halfExtent.x;
    matrix[5] = 1 / halfExtent.y;
    // Depth runs from -1 at the near clip to 1 at the far one. With clips of 1 and 3 in
    // perspective the entries are 2 and -3: z = 1 gives -1 / 1, and z = 3 gives 3 / 3.
    matrix[10] = (isOrthographic ? 2 : farClip + nearClip) / range;
    matrix[14] = -(isOrthographic ? farClip + nearClip : 2 * farClip * nearClip) / range;
    matrix[isOrthographic ? 15 : 11] = 1;
    return matrix;
}

std::array<float, 16> View::ClipMatrix() const {
    const std::array<float, 16> projection = Projection();
    const std::array<Vec3, 4> columns{DirectionToEye(Vec3::Right), DirectionToEye(Vec3::Up),
                                      DirectionToEye(Vec3::Forward), ToEye(Vec3::Zero)};
    std::array<float, 16> matrix{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            const auto [x, y, z] = columns[column];
            // The first three columns are directions; only the last is a point, and takes the
            // projection's offset.
            matrix[4 * column + row] = projection[row] * x + projection[4 + row] * y +
                                       projection[8 + row] * z + (column == 3 ? projection[12 + row] : 0);
        }
    return matrix;
}

}  // namespace Engine
