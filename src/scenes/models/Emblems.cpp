/*
 * Builds three solid emblems out of primitive shapes: a stall with a striped awning, a heart with
 * wings and a ring, and a cup on a plinth. Each builder chains parts onto one MeshBuilder and
 * returns it by value, so calls share no state. The heart comes from a surface function that bends
 * a grid into shape, and its wings from a helper that models the right one, which is then
 * mirrored. Positions are plain numbers chosen to meet each other, so moving one part usually
 * means moving its neighbours.
 */
#include "scenes/models/Emblems.h"

#include "scenes/models/Paints.h"

namespace Cascade::Emblems {

using namespace Paints;

namespace {

/// A cushion with a heart's outline, its poles toward and away from the eye.
Vec3 HeartPoint(Vec2 uv) {
    // uv.x runs once round the outline and uv.y from pole to pole. Halfway round, at uv.x = 0.5,
    // the cosines give (-13 - 4.6 + 2 - 0.7) / 16, about -1.02, which is the tip; at uv.x = 0 they
    // give 0.36, the notch between the lobes.
    const float around = 2 * Pi * uv.x, over = Pi * uv.y;
    const float s = std::sin(around);
    const Vec2 rim{0.75f * s * s * s + 0.25f * s, (13 * std::cos(around) - 4.6f * std::cos(2 * around) -
                                                   2 * std::cos(3 * around) - 0.7f * std::cos(4 * around)) /
                                                      16};
    // The outline shrinks to a point at both poles and has its full size at uv.y = 0.5, where the
    // depth is 0.
    const Vec2 flat = rim * std::sin(over);
    return {-flat.x, flat.y, 0.5f * std::cos(over)};
}

MeshBuilder RightWing() {
    MeshBuilder wing;
    for (const float feather : {0, 1, 2}) {
        // The feathers are 0.36, 0.3 and 0.24 in half length, turned by 38, 8 and -22 degrees.
        // Each is shifted outward by its own half length, so its inner end lies at the origin and
        // the turn fans it out from there.
        const float length = 0.36f - 0.06f * feather;
        wing.Add(
            MeshBuilder().Sphere(1, {.at = {length, 0, 0}, .scale = {length, 0.13f, 0.07f}, .sides = 20}),
            {.at = {0, -0.04f * feather, 0.02f * feather}, .turn = {0, 0, 38 - 30 * feather}});
    }
    return wing;
}

}  // namespace

MeshBuilder MarketStall() {
    constexpr int Stripes = 5;
    constexpr float StripeWidth = 0.39f;
    MeshBuilder stall;
    stall.RoundedBox({1.7f, 0.62f, 0.9f}, 0.1f, {.at = {0, -0.66f, 0}, .color = Blue, .sides = 8})
        .RoundedBox({1.86f, 0.16f, 1.02f}, 0.07f, {.at = {0, -0.34f, 0}, .color = Cream, .sides = 8})
        .Extrude(Outlines::Star(5, 0.24f, 0.12f), 0.08f, 0, {.at = {0, -0.69f, -0.46f}, .color = Yellow});
    // The posts stand at 0.78, under the middles of the outermost stripes.
    for (const float side : {-1.0f, 1.0f})
        stall.Cylinder(0.07f, 1, {.at = {side * 0.78f, 0.2f, 0.1f}, .color = Cream, .sides = 8})
            .Sphere(0.22f, {.at = {side * 0.46f, -0.06f, -0.2f}, .color = side < 0 ? Green : Purple});
    stall.Sphere(0.25f, {.at = {0, -0.03f, -0.25f}, .color = Gold});
    for (int stripe = 0; stripe < Stripes; ++stripe) {
        // Stripes / 2 is a whole-number division, giving 2, so the middles run from -0.78 to 0.78
        // about the centre. An even count would sit off centre.
        const float x = (stripe - Stripes / 2) * StripeWidth;
        // Odd stripes are white, so with five of them both edges of the awning are red.
        const Color color = stripe % 2 ? White : Red;
        stall
            .Box({StripeWidth, 0.12f, 0.95f}, {.at = {x, 0.76f, -0.05f}, .turn = {-28, 0, 0}, .color = color})
            .Sphere(StripeWidth / 2,
                    {.at = {x, 0.5f, -0.46f}, .scale = {1, 0.9f, 0.45f}, .color = color, .sides = 12});
    }
    return stall;
}

MeshBuilder WingedHeart() {
    MeshBuilder heart;
    heart.Surface(64, 20, HeartPoint, {.scale = Vec3::All(0.7f), .color = Red})
        .Torus(0.3f, 0.05f, {.at = {0, 0.76f, 0}, .turn = {-10, 0, 0}, .color = Yellow, .sides = 28});
    // A scale of -1 in x mirrors the right wing into the left one.
    for (const float side : {-1.0f, 1.0f})
        heart.Add(RightWing(), {.at = {side * 0.5f, 0.1f, 0.12f}, .scale = {side, 1, 1}});
    return heart;
}

MeshBuilder Trophy() {
    // Pairs of radius and height, going up the outside from the foot, over the rim at 0.84 and
    // down the inside to the axis at 0.2, so that the bowl is hollow but has a floor.
    const MeshBuilder::Outline cup{{0.4f, -0.62f}, {0.36f, -0.54f}, {0.17f, -0.46f}, {0.1f, -0.34f},
                                   {0.11f, -0.2f}, {0.22f, -0.1f},  {0.42f, 0.03f},  {0.56f, 0.24f},
                                   {0.63f, 0.52f}, {0.65f, 0.84f},  {0.58f, 0.84f},  {0.5f, 0.4f},
                                   {0, 0.2f}};
    MeshBuilder trophy;
    trophy.Lathe(cup, {.color = Gold, .sides = 32})
        .Torus(0.62f, 0.06f, {.at = {0, 0.85f, 0}, .color = Yellow, .sides = 32})
        .RoundedBox({1.05f, 0.36f, 0.9f}, 0.08f, {.at = {0, -0.78f, 0}, .color = Purple})
        .RoundedBox({0.56f, 0.17f, 0.06f}, 0.03f, {.at = {0, -0.78f, -0.45f}, .color = Yellow, .sides = 8})
        .Extrude(Outlines::Star(5, 0.26f, 0.13f), 0.1f, 0.025f,
                 {.at = {0, 0.44f, -0.61f}, .turn = {-12, 0, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> handle;
        // Ten steps of 23 degrees lead exactly from -25 to 205, so the last point is reached. Both
        // ends lie at 0.49 from the axis, inside the cup's outer wall, and the bow reaches out to
        // 0.92 between them.
        for (float degrees = -25; degrees <= 205; degrees += 23)
            handle.push_back({side * (0.62f + 0.3f * std::sin(Radians(degrees))),
                              0.42f + 0.28f * std::cos(Radians(degrees)), 0});
        trophy.Tube(handle, 0.065f, {.color = Yellow, .sides = 10});
    }
    return trophy;
}

}  // namespace Cascade::Emblems
