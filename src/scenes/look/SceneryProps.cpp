/*
 * Makes the small models that stand on scenery islands, and finds them by name. Each builder takes
 * one tint and returns a new `MeshBuilder` put together from simple shapes, several of them on a
 * shared stem. `FindSceneryProp` hands out a plain function pointer, so no geometry is made until
 * an island calls it. The builders keep no state between calls, and what they return can still be
 * placed, scaled and merged by the caller.
 */
#include "scenes/look/SceneryProps.h"

namespace Cascade {
namespace {

constexpr Color Bark = Color::Hex(0xB9794E), Cream = Color::Hex(0xFFF6E6), Lamp = Color::Hex(0xFFE98A);

// Scenery is far away and there is much of it, so it makes do with few sides.
constexpr int Round = 12, Thin = 6;

// The foot is a fifth wider than the top. What stands on a stem should overlap it: the crown of
// `Tree` reaches down to 3 - 1.6 * 1.1 = 1.24, well below the trunk's top at 2.
MeshBuilder Stem(float radius, float height, Color color) {
    return MeshBuilder().Lathe({{radius * 1.2f, 0}, {radius, height}}, {.color = color, .sides = Thin});
}

MeshBuilder Tree(Color color) {
    return Stem(0.32f, 2, Bark)
        .Sphere(1.6f, {.at = {0, 3, 0}, .scale = {1, 1.1f, 1}, .color = color, .sides = Round});
}

MeshBuilder Fir(Color color) {
    MeshBuilder fir = Stem(0.3f, 1, Bark);
    // The cones start at 0.8, 1.9 and 3.0 and are 2 high, so each covers the tip of the one below
    // by 0.9 and the fir ends at 5. Their radii are 1.7, 1.3 and 0.9, and each is 30% whiter than
    // the last.
    for (const float tier : {0.0f, 1.0f, 2.0f})
        fir.Lathe({{1.7f - 0.4f * tier, 0}, {0, 2}}, {.at = {0, 0.8f + 1.1f * tier, 0},
                                                      .color = Lerp(color, Color::White, 0.3f * tier),
                                                      .sides = Round});
    return fir;
}

// The door is a box that runs through the whole house. At 2.5 deep against walls of 2.4 it stands
// out by 0.05 at both ends, which keeps the faces from flickering in one plane. The roof overhangs
// the side walls by 1.6 - 1.2 = 0.4.
MeshBuilder House(Color color) {
    return MeshBuilder()
        .Box({2.4f, 1.8f, 2.4f}, {.at = {0, 0.9f, 0}, .color = Cream})
        .Box({0.7f, 1.2f, 2.5f}, {.at = {0, 0.6f, 0}, .color = Bark})
        .Extrude({{-1.6f, 0}, {0, 1.4f}, {1.6f, 0}}, 2.9f, 0, {.at = {0, 1.8f, 0}, .color = color});
}

// Ball and ring share one place and turn, so they must be changed together. The ring's stretch
// lifts it to 0.2 * 3.2 = 0.64 from the middle plane, past the flattened ball's 1.4 * 0.4 = 0.56,
// so it shows on both faces.
MeshBuilder Lollipop(Color color) {
    return Stem(0.15f, 3, Cream)
        .Sphere(
            1.4f,
            {.at = {0, 3.8f, 0}, .turn = {60, 0, 0}, .scale = {1, 0.4f, 1}, .color = color, .sides = Round})
        .Torus(0.75f, 0.2f,
               {.at = {0, 3.8f, 0}, .turn = {60, 0, 0}, .scale = {1, 3.2f, 1}, .color = Cream, .sides = 10});
}

// The dome is wider than the cup's rim, 1.55 against 1.4, and hides its edge. It ends at 1.3 +
// 1.55 * 0.85, about 2.62, and the berry reaches down to 2.48, so it sits in the icing without a
// gap.
MeshBuilder Cupcake(Color color) {
    return MeshBuilder()
        .Lathe({{1, 0}, {1.4f, 1.3f}}, {.color = Color::Hex(0xF2B56B), .sides = Round, .isFlat = true})
        .Dome(1.55f, {.at = {0, 1.3f, 0}, .scale = {1, 0.85f, 1}, .color = color, .sides = Round})
        .Sphere(0.42f, {.at = {0, 2.9f, 0}, .color = Color::Hex(0xF5365C), .sides = 8});
}

MeshBuilder Palm(Color color) {
    MeshBuilder palm, frond;
    palm.Tube({{0, 0, 0}, {0.5f, 2, 0}, {0.6f, 4, 0}}, 0.26f, {.color = Bark, .sides = Thin});
    // The frond has no colour of its own; the tint comes with each `Add` below. It is moved out by
    // less than its half length of 1.3, so its inner end reaches the trunk's top and the five
    // copies meet there.
    frond.Sphere(1,
                 {.at = {1.05f, -0.2f, 0}, .turn = {0, 0, -20}, .scale = {1.3f, 0.2f, 0.55f}, .sides = Thin});
    for (const float yaw : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f})
        palm.Add(frond, {.at = {0.6f, 4.1f, 0}, .turn = {0, yaw, 0}, .color = color});
    return palm;
}

MeshBuilder Parasol(Color color) {
    constexpr int Panels = 10;
    MeshBuilder parasol = Stem(0.08f, 2.6f, Cream);
    // Panel 10 lands on 360 degrees, the same place as panel 0, so the last triangle closes the
    // canopy. `Panels` must stay even, or two panels of one colour would meet at that seam.
    const auto rim = [](int panel) { return Quat::Yaw(360.0f * panel / Panels) * Vec3{0, 2.2f, 1.7f}; };
    for (int panel = 0; panel < Panels; ++panel)
        parasol.Triangle({0, 3, 0}, rim(panel), rim(panel + 1),
                         panel % 2 == 0 ? Color::Hex(0xFF5C6C) : Cream);
    // The tint goes only to this flat box beside the pole; the canopy keeps its own two colours.
    return parasol.Box({1, 0.1f, 2}, {.at = {1, 0.05f, -0.6f}, .color = color});
}

// The balls name no colour and so take the builder's default; the tint is for the hat alone. The
// lower ball reaches 0.9 - 1.15 = -0.25, sunk into the ground so that it does not seem to balance
// on a point. The face looks along negative z.
MeshBuilder Snowman(Color color) {
    return MeshBuilder()
        .Sphere(1.15f, {.at = {0, 0.9f, 0}, .sides = Round})
        .Sphere(0.8f, {.at = {0, 2.4f, 0}, .sides = Round})
        .Cone(0.18f, 0, 0.8f,
              {.at = {0, 2.5f, -1.05f}, .turn = {-90, 0, 0}, .color = Color::Hex(0xFF8A2B), .sides = Thin})
        .Cone(0.65f, 0, 1.1f, {.at = {0, 3.45f, 0}, .color = color, .sides = 8});
}

// Both arms begin on the trunk's axis, so their inner ends are hidden within it.
MeshBuilder Cactus(Color color) {
    return MeshBuilder()
        .Capsule(0.6f, 4.6f, {.at = {0, 1.8f, 0}, .color = color, .sides = 8})
        .Rod({0, 1.5f, 0}, {1.3f, 2.7f, 0}, 0.4f, {.color = color, .sides = Thin})
        .Rod({0, 1, 0}, {-1.2f, 2, 0}, 0.4f, {.color = color, .sides = Thin});
}

// Takes a colour only to fit `SceneryProp`, and leaves it unused. With four flat sides, the turned
// profile becomes a pyramid.
MeshBuilder Pyramid(Color) {
    return MeshBuilder().Lathe({{2.5f, 0}, {0, 2.8f}},
                               {.color = Color::Hex(0xFFD98A), .sides = 4, .isFlat = true});
}

MeshBuilder Tower(Color color) {
    // The windows are built apart so that the edit of their normals does not touch the walls.
    MeshBuilder tower, windows;
    tower.Box({2.2f, 5, 2.2f}, {.at = {0, 2.5f, 0}, .color = color})
        .Box({1.3f, 0.6f, 1.3f}, {.at = {0, 5.3f, 0}, .color = color.Shaded(1.2f)});
    // Six windows for one wall, in three rows of two. They hang at -1.12, just 0.02 in front of
    // the wall at -1.1, so that the two do not flicker through each other.
    for (const float height : {1.2f, 2.6f, 4.0f})
        for (const float across : {-0.5f, 0.5f})
            windows.Card({0.55f, 0.75f}, {.at = {across, height, -1.12f}, .color = Lamp});
    // Turned to the sky, they take the full light from any side, and so seem to shine.
    windows.Edit([](Vertex& vertex) { vertex.normal = Vec3::Up; });
    // The wall at 180 degrees gets no windows.
    for (const float yaw : {0.0f, 90.0f, 270.0f})
        tower.Add(windows, {.turn = {0, yaw, 0}});
    return tower;
}

MeshBuilder Mushroom(Color color) {
    MeshBuilder mushroom = Stem(0.6f, 2, Cream);
    mushroom.Dome(1.9f, {.at = {0, 1.9f, 0}, .scale = {1, 0.75f, 1}, .color = color, .sides = Round});
    for (const Vec3 turn :
         {Vec3{8, 0, 0}, Vec3{50, 180, 0}, Vec3{52, 260, 0}, Vec3{48, 100, 0}, Vec3{55, 10, 0}}) {
        // Follows the dome: a point on a ball of 1.9 is turned into place, then squashed by the
        // same 0.75. The lift of 1.92 is 0.02 more than the dome's own, which keeps the spots
        // above its surface. Change the dome and these numbers must follow.
        const Vec3 at = Quat::Euler(turn) * Vec3{0, 1.9f, 0} * Vec3{1, 0.75f, 1} + Vec3{0, 1.92f, 0};
        // A squashed dome is flatter than a ball, so a spot leans less than its turn: 50 degrees
        // becomes 42.5.
        mushroom.Disc(0.36f, 0, {.at = at, .turn = {turn.x * 0.85f, turn.y, 0}, .color = Cream, .sides = 8});
    }
    return mushroom;
}

// Three storeys, from 0 to 2, to 3.4 and to 4.9. The roof swaps the tint's channels around, so a
// pure red gives a green roof, while a grey stays as it is.
MeshBuilder Blocks(Color color) {
    return MeshBuilder()
        .Box({2.2f, 2, 2.2f}, {.at = {0, 1, 0}, .color = color})
        .Box({1.6f, 1.4f, 1.6f}, {.at = {0, 2.7f, 0}, .turn = {0, 25, 0}, .color = Cream})
        .Lathe({{1.4f, 0}, {0, 1.5f}}, {.at = {0, 3.4f, 0},
                                        .turn = {0, 70, 0},
                                        .color = {color.b, color.r, color.g},
                                        .sides = 4,
                                        .isFlat = true});
}

MeshBuilder Rings(Color color) {
    MeshBuilder stack = Stem(0.25f, 3.2f, Cream);
    // The rings are 0.85 apart but 0.96 thick, so they press into each other. `color` is changed
    // for the next round: red is followed by blue, then green.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        stack.Torus(1.2f - 0.25f * tier, 0.48f,
                    {.at = {0, 0.45f + 0.85f * tier, 0}, .color = color, .sides = 10});
        color = {color.g, color.b, color.r};
    }
    return stack;
}

MeshBuilder Crystals(Color color) {
    MeshBuilder shard;
    // The foot starts at -0.3, below the ground, so that the leaning copies show no gap beneath
    // them.
    shard.Lathe({{0.5f, -0.3f}, {0.85f, 3}, {0, 4.4f}}, {.color = color, .sides = 5, .isFlat = true});
    return MeshBuilder()
        .Add(shard)
        .Add(shard, {.at = {0.5f, 0, -0.2f}, .turn = {-10, 0, -32}, .scale = Vec3::All(0.7f)})
        .Add(shard, {.at = {-0.5f, 0, -0.3f}, .turn = {-18, 0, 36}, .scale = Vec3::All(0.55f)});
}

// It has no stem and floats, from 1.5 up to 4.5. The ring's inner radius of 1.9 leaves 0.4 of open
// space around the ball.
MeshBuilder Planet(Color color) {
    return MeshBuilder()
        .Sphere(1.5f, {.at = {0, 3, 0}, .color = color, .sides = Round})
        .Disc(2.6f, 1.9f, {.at = {0, 3, 0}, .turn = {-8, 0, 20}, .color = Lamp});
}

MeshBuilder Rocket(Color color) {
    MeshBuilder rocket;
    // Hull and nose are two shapes because their colours differ. The one ends and the other starts
    // at radius 0.75 and height 3.5, which keeps the joint closed.
    rocket.Lathe({{0.55f, 0.5f}, {0.9f, 2}, {0.75f, 3.5f}}, {.color = Cream, .sides = 10})
        .Lathe({{0.75f, 3.5f}, {0.45f, 4.3f}, {0, 4.9f}}, {.color = color, .sides = 10})
        .Sphere(0.38f, {.at = {0, 2.6f, -0.65f}, .color = Color::Hex(0x38B0FF), .sides = Thin});
    // The fins are 120 degrees apart and reach down to 0, while the hull begins at 0.5, so the
    // rocket stands on them.
    for (const float yaw : {30.0f, 150.0f, 270.0f})
        rocket.Extrude({{0.5f, 0.7f}, {0.7f, 2}, {1.5f, 0.9f}, {1.5f, 0}}, 0.2f, 0,
                       {.turn = {0, yaw, 0}, .color = color});
    return rocket;
}

// A prop can be found only if it is listed here. The names are what a zone's list of props is
// matched against, so renaming one breaks the files that use it.
constexpr std::pair<std::string_view, SceneryProp> Props[]{
    {"blocks", Blocks}, {"cactus", Cactus},   {"crystals", Crystals}, {"cupcake", Cupcake},
    {"fir", Fir},       {"house", House},     {"lollipop", Lollipop}, {"mushroom", Mushroom},
    {"palm", Palm},     {"parasol", Parasol}, {"planet", Planet},     {"pyramid", Pyramid},
    {"rings", Rings},   {"rocket", Rocket},   {"snowman", Snowman},   {"tower", Tower},
    {"tree", Tree},
};

}  // namespace

// Compares whole names, with case, from first to last, so the order of the table does not affect
// the result.
SceneryProp FindSceneryProp(std::string_view name) {
    for (const auto& [propName, make] : Props)
        if (propName == name)
            return make;
    return nullptr;
}

}  // namespace Cascade
