/*
 * Makes ball-shaped faces by drawing flat features on the front of a sphere. A Face starts as a
 * shaded ball; its methods take points as seen from the front, lift them onto the skin, add
 * geometry and return the face, so calls can be chained until the model is copied out at the end.
 * Order matters for patches, since each lies a little further out than the one before. The
 * expressions differ in their base colours and in the features they chain, and loop over both
 * signs in Sides for paired ones.
 */
#include "scenes/models/Faces.h"

#include "scenes/models/Paints.h"

namespace Cascade::Faces {

using namespace Paints;

namespace {

constexpr Color Line = Color::Hex(0x4A2318);
constexpr float Sides[] = {-1, 1};

/// Draws on a ball as on paper: points are as seen from the front, within the unit circle.
class Face {
public:
    using Path = std::function<Vec2(float progress)>;

    // Blends from chin to crown by height; everything above y = 0.7 has the full crown colour.
    Face(Color crown, Color chin) {
        model.Sphere(1, {.sides = 48}).Edit([=](Vertex& vertex) {
            vertex.color = Pixel::From(Lerp(chin, crown, SmoothStep(-1, 0.7f, vertex.position.y)));
        });
    }

    /// A raised line with round ends.
    Face& Stroke(const Path& path, float radius = 0.05f, Color color = Line, int steps = 14) {
        // Takes steps + 1 points, so that both progress 0 and progress 1 are included. The tube
        // runs along the skin itself and is half sunk into it; a ball of the same radius closes
        // each end.
        std::vector<Vec3> points;
        for (int i = 0; i <= steps; ++i)
            points.push_back(Lift(path(static_cast<float>(i) / steps), 1));
        const MeshPart part{.color = color, .sides = 10};
        model.Tube(points, radius, part);
        for (const Vec3 end : {points.front(), points.back()})
            model.Sphere(radius, {.at = end, .color = color, .sides = part.sides});
        return *this;
    }

    /// `sag` is how far its middle hangs below the straight way.
    Face& Arc(Vec2 from, Vec2 to, float sag, float radius = 0.05f, Color color = Line) {
        return Stroke(
            [=](float t) {
                // The factor 4t(1 - t) is 0 at both ends and 1 at the middle, so the middle drops
                // by exactly `sag`. A negative `sag` bows the line upward, and 0 leaves it
                // straight as seen from the front.
                return Lerp(from, to, t) - Vec2{0, sag * 4 * t * (1 - t)};
            },
            radius, color);
    }

    /// A flat patch of paint, over all those before it: half an oval above `center` and half of another
    /// below.
    Face& Patch(Vec2 center, float halfWidth, float above, float below, Color color) {
        // Rises before painting, so the first patch lies at 1.006 and the next at 1.01. Patches at
        // the same radius would fight over the same depth.
        coat += 0.004f;
        const auto point = [&](Vec2 uv) {
            const float angle = 2 * Pi * uv.x;
            // The first half of the turn has a positive sine and takes the height `above`, the
            // second half takes `below`. Both are 0 high where they meet, so the rim has no gap.
            const Vec2 rim{halfWidth * std::cos(angle), std::sin(angle) * (uv.x < 0.5f ? above : below)};
            return Lift(center + rim * (1 - uv.y), coat);
        };
        // The four rings from rim to centre let the patch follow the curve of the ball; a single
        // flat fan would cut into it.
        model.Surface(32, 4, point, {.color = color});
        return *this;
    }

    Face& Cheeks(float y, Color color) {
        for (const float side : Sides)
            Patch({side * 0.66f, y}, 0.14f, 0.09f, 0.09f, color);
        return *this;
    }

    // The mouth must come first, because the teeth and the tongue are painted over it. It spans y
    // from -0.12 to -0.68, and they stay within that at -0.16 to -0.3 and -0.41 to -0.64.
    Face& Grin() {
        return Patch({0, -0.14f}, 0.5f, 0.02f, 0.54f, Line)
            .Patch({0, -0.17f}, 0.43f, 0.01f, 0.13f, White)
            .Patch({0, -0.53f}, 0.24f, 0.12f, 0.11f, Red);
    }

    /// Sets a flat model, made facing -z, onto the skin.
    Face& Stick(const MeshBuilder& piece, Vec2 at) {
        // Looking from the place toward the centre turns the piece's +z inward, and so its front,
        // at -z, outward.
        const Vec3 place = Lift(at, 1.02f);
        model.Add(piece, Affine::From(place, Quat::LookRotation(-place)), White);
        return *this;
    }

    MeshBuilder model;

private:
    // Finds the depth that puts a point on the front of the unit ball: (0.6, 0) gets z = -0.8.
    // Outside the unit circle the depth is held at 0 to keep the root real, but the point is not
    // drawn back onto the ball.
    static Vec3 Lift(Vec2 point, float radius) {
        return Vec3{point.x, point.y, -std::sqrt(std::max(1 - point.LengthSquared(), 0.0f))} * radius;
    }

    float coat = 1.002f;  ///< The radius of the last patch.
};

Face Sunny() {
    return {Color::Hex(0xFFE13D), Color::Hex(0xFFA51F)};
}

Face Gloomy() {
    return {Color::Hex(0x8FDBFF), Color::Hex(0x5C8CFF)};
}

}  // namespace

MeshBuilder Laughing() {
    // The eyes are arcs with a negative sag, rising from 0.2 at their ends to 0.39 in the middle.
    Face face = Sunny();
    for (const float side : Sides)
        face.Arc({side * 0.19f, 0.2f}, {side * 0.53f, 0.2f}, -0.19f, 0.06f);
    return face.Cheeks(-0.02f, Color::Hex(0xFF8A5C)).Grin().model;
}

MeshBuilder StarStruck() {
    Face face = Sunny();
    for (const float side : Sides)
        face.Stick(MeshBuilder().Extrude(Outlines::Star(5, 0.38f, 0.2f), 0.14f, 0.04f,
                                         {.turn = {0, 0, -side * 12}, .color = Red}),
                   {side * 0.38f, 0.26f});
    return face.Grin().model;
}

MeshBuilder Cool() {
    // Modelled once with its glint and stuck on twice without mirroring, so that both glints slant
    // the same way.
    MeshBuilder lens;
    lens.Extrude(Outlines::RoundedRectangle({0.66f, 0.48f}, 0.19f, 24), 0.12f, 0.04f, {.color = Soot})
        .Rod({-0.18f, -0.04f, -0.055f}, {-0.04f, 0.12f, -0.055f}, 0.025f, {.color = Sky, .sides = 8});
    Face face = Sunny();
    for (const float side : Sides)
        face.Stick(lens, {side * 0.37f, 0.2f});
    // The bar ends at (0.94, 0.31), just inside the unit circle, so it still lies on the skin from
    // one side to the other.
    return face.Arc({-0.94f, 0.31f}, {0.94f, 0.31f}, 0, 0.055f, Soot)
        .Arc({-0.36f, -0.36f}, {0.44f, -0.28f}, 0.2f, 0.06f)
        .model;
}

MeshBuilder Crying() {
    Face face = Gloomy();
    // On each side come a drooping lid, a brow whose outer end is lower, and a tear running down
    // from below the eye.
    for (const float side : Sides)
        face.Arc({side * 0.2f, 0.16f}, {side * 0.58f, 0.12f}, 0.09f, 0.055f, Soot)
            .Arc({side * 0.2f, 0.52f}, {side * 0.56f, 0.36f}, 0.04f, 0.04f, Soot)
            .Arc({side * 0.47f, -0.07f}, {side * 0.55f, -0.52f}, 0, 0.085f, Color::Hex(0xE4F9FF));
    return face.Patch({0, -0.5f}, 0.28f, 0.33f, 0.07f, Soot)
        .Patch({0, -0.49f}, 0.16f, 0.1f, 0.05f, Pink)
        .model;
}

MeshBuilder KnockedOut() {
    Face face = Gloomy();
    for (const float side : Sides)
        for (const float slope : Sides) {
            // The two slopes give two strokes that cross at the eye's middle.
            const Vec2 eye{side * 0.36f, 0.2f}, arm{0.14f, slope * 0.14f};
            face.Arc(eye - arm, eye + arm, 0, 0.055f, Soot);
        }
    // The tongue's top, at -0.32, is hidden by the raised line of the mouth, which passes there at
    // about -0.31.
    return face.Patch({0.14f, -0.34f}, 0.16f, 0.02f, 0.34f, Pink)
        .Arc({-0.38f, -0.38f}, {0.38f, -0.36f}, -0.06f, 0.055f, Soot)
        .model;
}

MeshBuilder Dizzy() {
    Face face = Gloomy();
    for (const float side : Sides) {
        const auto spiral = [side](float t) {
            // Two full turns while the radius grows from 0 to 0.27. A side of -1 negates both
            // components, which is half a turn and not a mirror image, so both eyes wind the same
            // way.
            const float angle = 4 * Pi * t;
            return Vec2{side * 0.37f, 0.2f} + Vec2{std::cos(angle), std::sin(angle)} * (side * 0.27f * t);
        };
        // Two turns need more than the usual 14 steps to look round; 40 give 20 a turn.
        face.Stroke(spiral, 0.036f, Soot, 40);
    }
    // Two and a half waves, starting at their top, -0.36, and ending at their bottom, -0.48.
    const auto wobble = [](float t) { return Vec2{0.8f * t - 0.4f, -0.42f + 0.06f * std::cos(5 * Pi * t)}; };
    return face.Stroke(wobble, 0.045f, Soot, 30).model;
}

MeshBuilder Mannequin() {
    Face face(White, Cream);
    // The white glints are shifted to the same side in both eyes, and painted after the dark ovals
    // to lie over them.
    for (const float side : Sides)
        face.Patch({side * 0.32f, 0}, 0.1f, 0.15f, 0.15f, Soot)
            .Patch({side * 0.32f - 0.03f, 0.06f}, 0.035f, 0.04f, 0.04f, White);
    return face.Cheeks(-0.22f, Blush).Arc({-0.16f, -0.27f}, {0.16f, -0.27f}, 0.1f, 0.035f, Soot).model;
}

MeshBuilder Mystery() {
    const auto hook = [](float t) {
        // Runs from the left over the top to (0, 0.02), which is where the straight stem begins.
        const float angle = Radians(Lerp(170, -90, t));
        return Vec2{0.26f * std::cos(angle), 0.26f + 0.24f * std::sin(angle)};
    };
    return Face(Purple.Shaded(0.6f), Soot)
        .Stroke(hook, 0.08f, White)
        .Arc({0, 0.02f}, {0, -0.15f}, 0, 0.08f, White)
        .Patch({0, -0.44f}, 0.1f, 0.1f, 0.1f, White)
        .model;
}

}  // namespace Cascade::Faces
