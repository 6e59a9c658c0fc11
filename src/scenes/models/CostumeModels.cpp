/*
 * Builds the hats that balls wear, and finds them by name. Each shape function makes its whole hat
 * as one mesh, and takes from `Viewing` how many sides to spend and whether to add small trim that
 * shows only close up. Heights are measured from the top of the ball, so parts that start below
 * zero reach down around it. `CostumeTemplate` wraps the chosen function in a `CrowdModel`, which
 * calls it when a mesh is needed.
 */
#include "scenes/models/CostumeModels.h"

#include "scenes/models/CrowdModel.h"
#include "scenes/models/Paints.h"

#include <map>

namespace Cascade {

using namespace Paints;

namespace {

MeshBuilder PartyHat(Viewing viewing) {
    constexpr int Bands = 4;
    constexpr float Radius = 0.3f, Foot = -0.1f, Height = 0.72f;
    MeshBuilder hat;
    for (int band = 0; band < Bands; ++band) {
        // Maps a share of the height to a point on the cone's side. Neighbouring bands use the
        // same share for their common edge, so they meet without a gap: band 1 runs from radius
        // 0.225 to 0.15.
        const auto rim = [](float share) { return Vec2{Radius * (1 - share), Foot + Height * share}; };
        hat.Lathe({rim(1.0f * band / Bands), rim((band + 1.0f) / Bands)},
                  {.color = band % 2 ? Yellow : Pink, .sides = viewing.Sides(7)});
    }
    if (viewing.isCloseUp)
        hat.Torus(Radius, 0.045f, {.at = {0, Foot + 0.02f, 0}, .sides = 36});
    return hat.Sphere(0.09f, {.at = {0, Foot + Height, 0}, .color = Sky, .sides = viewing.Sides(5)});
}

MeshBuilder TopHat(Viewing viewing) {
    const int sides = viewing.Sides(8);
    return MeshBuilder()
        .Lathe({{0.25f, -0.08f}, {0.47f, -0.04f}, {0.47f, 0}, {0.26f, -0.01f}},
               {.color = Soot, .sides = sides})
        .Lathe({{0.265f, -0.02f}, {0.275f, 0.13f}}, {.color = Red, .sides = sides})
        .Lathe({{0.27f, 0.12f}, {0.32f, 0.5f}, {0, 0.52f}}, {.color = Soot, .sides = sides});
}

MeshBuilder Crown(Viewing viewing) {
    constexpr int Points = 5;
    const auto wall = [](Vec2 uv) {
        // The peak is 1 at each fifth of the turn and 0 halfway between, so the top edge rises
        // from 0.24 to 0.46. The radius grows with the height, which makes the crown flare.
        const float peak = 2 * std::abs(Repeat(uv.x * Points, 1) - 0.5f);
        const float height = uv.y * (0.24f + 0.22f * peak);
        return Quat::Yaw(-360 * uv.x) * Vec3{0, height - 0.1f, 0.29f + 0.22f * height};
    };
    MeshBuilder crown;
    crown.Surface(Points * (viewing.isCloseUp ? 8 : 2), 1, wall, {.color = Gold})
        .Surface(Points * (viewing.isCloseUp ? 8 : 2), 1,
                 [&](Vec2 uv) {
                     // Running around the other way turns the surface over, so that the inside of
                     // the wall is seen too.
                     return wall({1 - uv.x, uv.y});
                 },
                 {.color = Orange})
        .Dome(0.28f, {.at = {0, -0.04f, 0}, .color = Red, .sides = viewing.Sides(6)});
    if (!viewing.isCloseUp)
        return crown;
    // `wall` places the beads as well, so they follow any change to the crown's outline: yellow
    // ones on the tips, blue ones 0.42 of the way up below them.
    for (float point = 0; point < Points; ++point)
        crown.Sphere(0.055f, {.at = wall({point / Points, 1}), .color = Yellow})
            .Sphere(0.05f, {.at = wall({point / Points, 0.42f}), .color = Blue});
    return crown.Torus(0.3f, 0.055f, {.at = {0, -0.07f, 0}, .sides = 36});
}

// Pairs a part made for the +x side with its mirror image. Add parts that sit in the middle
// afterwards, or they are doubled.
MeshBuilder Mirrored(const MeshBuilder& right) {
    return MeshBuilder().Add(right).Add(right, {.scale = {-1, 1, 1}});
}

MeshBuilder BunnyEars(Viewing viewing) {
    MeshBuilder ear;
    ear.Sphere(
        1, {.at = {0, 0.33f, 0}, .scale = {0.15f, 0.4f, 0.08f}, .color = Blush, .sides = viewing.Sides(6)});
    // Set forward so that the pink stands out 0.015 in front of the ear (0.04 + 0.055 against
    // 0.08), while its back stays hidden inside.
    if (viewing.isCloseUp)
        ear.Sphere(1, {.at = {0, 0.34f, 0.04f}, .scale = {0.09f, 0.29f, 0.055f}, .color = Pink, .sides = 24});
    return Mirrored(MeshBuilder().Add(ear, {.at = {0.15f, -0.08f, 0}, .turn = {0, 0, -14}}));
}

MeshBuilder Sprout(Viewing viewing) {
    const MeshPart leaf{.at = {0.22f, 0.38f, 0},
                        .turn = {25, 0, 25},
                        .scale = {0.25f, 0.05f, 0.15f},
                        .color = Green,
                        .sides = viewing.Sides(6)};
    return Mirrored(MeshBuilder().Sphere(1, leaf))
        .Lathe({{0.055f, -0.02f}, {0.035f, 0.32f}},
               {.color = Green.Shaded(0.75f), .sides = viewing.Sides(4)});
}

MeshBuilder HornedHelmet(Viewing viewing) {
    const auto horn = [](Vec2 uv) {
        // The ring shrinks with the square of the way along, and 1.01 leaves it a trace of width
        // at the tip. The next line sweeps it from -85 to 15 degrees around a point beside the
        // helmet, which curls the horn out and up.
        const Vec3 across = Quat::Yaw(-360 * uv.x) * Vec3{0, 0, 0.105f * (1.01f - uv.y * uv.y)};
        return Vec3{0.26f, 0.3f, 0} + Quat::Euler({0, 0, -85 + 100 * uv.y}) * (across + Vec3{0.33f, 0, 0});
    };
    const int sides = viewing.Sides(8);
    return Mirrored(MeshBuilder().Surface(viewing.Sides(4), viewing.Sides(3), horn, {.color = Cream}))
        .Dome(0.41f, {.at = {0, -0.17f, 0}, .scale = {1, 0.95f, 1}, .color = Steel, .sides = sides})
        .Lathe({{0.45f, -0.22f}, {0.44f, -0.09f}, {0.38f, -0.08f}}, {.color = Gold, .sides = sides});
}

MeshBuilder WizardHat(Viewing viewing) {
    const int sides = viewing.Sides(8);
    MeshBuilder hat;
    hat.Lathe({{0.2f, -0.1f}, {0.56f, -0.12f}, {0.29f, 0}}, {.color = Purple, .sides = sides})
        .Lathe({{0.3f, -0.01f}, {0.26f, 0.1f}}, {.color = Gold, .sides = sides})
        .Lathe({{0.26f, 0.09f}, {0.15f, 0.35f}, {0.08f, 0.55f}, {0, 0.7f}}, {.color = Purple, .sides = sides})
        .Edit([](Vertex& vertex) {
            // Bends the hat sideways by the cube of the height: about 0.19 at the tip, and nothing
            // at the brim, which `max` holds still. The star is added after this, so its position
            // already allows for the bend.
            vertex.position.x += 0.55f * std::pow(std::max(vertex.position.y, 0.0f), 3.0f);
        });
    if (viewing.isCloseUp)
        hat.Extrude(Outlines::Star(5, 0.12f, 0.06f), 0.04f, 0.01f,
                    {.at = {0.01f, 0.23f, 0.21f}, .turn = {-22, 0, 0}, .color = Yellow});
    return hat;
}

MeshBuilder PropellerCap(Viewing viewing) {
    constexpr std::array panels{Red, Yellow, Blue, Green};
    MeshBuilder cap;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const auto panel = [](Vec2 uv) {
            // Each panel is a quarter of a dome. It stops at 89 degrees, so its top edge does not
            // shrink to a single point.
            return Quat::Euler({-89 * uv.y, -90 * uv.x, 0}) * Vec3{0, 0, 0.4f};
        };
        cap.Surface(viewing.isCloseUp ? 9 : 2, viewing.isCloseUp ? 9 : 2, panel,
                    {.at = {0, -0.19f, 0}, .turn = {0, 45 + 90.0f * i, 0}, .color = panels[i]});
    }
    const MeshPart blade{.at = {0.2f, 0.38f, 0},
                         .turn = {30, 0, 0},
                         .scale = {0.21f, 0.025f, 0.09f},
                         .color = Orange,
                         .sides = viewing.Sides(4)};
    return cap
        .Sphere(1, {.at = {0, -0.16f, 0.36f},
                    .scale = {0.28f, 0.035f, 0.3f},
                    .color = Blue,
                    .sides = viewing.Sides(6)})
        .Lathe({{0.025f, 0.2f}, {0.025f, 0.42f}, {0, 0.44f}}, {.sides = viewing.Sides(3)})
        .Add(Mirrored(MeshBuilder().Sphere(1, blade)));
}

}  // namespace

Template CostumeTemplate(std::string_view name) {
    // `std::less<>` lets a `string_view` be looked up without making a string first.
    static const std::map<std::string, CrowdModel::Shape, std::less<>> shapes{
        {"PartyHat", PartyHat},         {"Sprout", Sprout}, {"BunnyEars", BunnyEars},
        {"PropellerCap", PropellerCap}, {"TopHat", TopHat}, {"WizardHat", WizardHat},
        {"HornedHelmet", HornedHelmet}, {"Crown", Crown},
    };
    const auto found = shapes.find(name);
    if (found == shapes.end())
        return {};
    // The iterator may be kept, as the map is static and never changes. The name comes from the
    // map's key, so nothing here depends on the caller's text living on.
    return {found->first, [found](SceneObject& root) { root.Add<CrowdModel>(found->first, found->second); }};
}

}  // namespace Cascade
