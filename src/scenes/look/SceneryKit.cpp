/*
 * Builds the island and cloud meshes of one zone's scenery the first time each index is asked for,
 * and keeps them for later calls. The public getters check the cache and call the const makers,
 * which read the kit's colours and props. Those fields must be filled before the first request, as
 * a mesh already built does not follow later changes.
 */
#include "scenes/look/SceneryKit.h"

namespace Cascade {
namespace {

/// The deeper, the more of the sky shows through.
void FadeWithDepth(Vertex& vertex) {
    // A vertex at -1 is opaque and one at -16 would be gone. The tip of the largest island lies at
    // -2 - 4.5 = -6.5, so it keeps 9.5 / 15, about 0.63.
    vertex.color.a = Pixel::From({.a = InverseLerp(-16, -1, vertex.position.y)}).a;
}

}  // namespace

const Mesh& SceneryKit::Island(int index) {
    // `at` throws for an index outside the array before the plain subscripts are reached.
    if (!islands.at(index))
        islands[index] = MakeIsland(index).Build();
    return *islands[index];
}

const Mesh& SceneryKit::Cloud(int index) {
    if (!clouds.at(index))
        clouds[index] = MakeCloud(index).Build();
    return *clouds[index];
}

/// Islands come in three sizes, for one, two and three props.
MeshBuilder SceneryKit::MakeIsland(int index) const {
    // Indices 0 to 5 give 1, 2, 3, 1, 2, 3 props, and radii of 2.7, 3.6 and 4.5.
    const int propCount = 1 + index % 3;
    const float radius = 1.8f + 0.9f * propCount;
    MeshBuilder island;
    island
        .Lathe({{0, -2 - radius}, {radius * 0.62f, -1 - radius * 0.7f}, {radius - 0.3f, -0.9f}},
               {.turn = {0, 20.0f * index, 0}, .color = cliff, .sides = 9, .isFlat = true})
        .Edit(FadeWithDepth)
        .Lathe({{radius - 0.4f, -1}, {radius, -0.6f}, {radius - 0.1f, -0.2f}, {radius - 0.55f, 0}, {0, 0}},
               {.color = land, .sides = 18});
    for (int i = 0; i < propCount; ++i) {
        // A single prop stands in the middle, as 2.7 - 2.7 is 0. Three stand 1.8 * 1.3 = 2.34 out,
        // 120 degrees apart.
        const Vec3 at =
            Quat::Yaw(50.0f * index + 360.0f * i / propCount) * Vec3::Forward * (radius - 2.7f) * 1.3f;
        const Vec3 scale = Vec3::All(1 - 0.17f * i);
        // The list wraps around, so it must not be empty. The next island starts one prop later,
        // while the colours below move on only every second island.
        const SceneryProp prop = props[(index + i) % props.size()];
        island
            .Disc(1.3f, 0,
                  {.at = at + Vec3{0.2f, 0.05f, 0.1f},
                   .scale = scale,
                   .color = land.Shaded(0.88f),
                   .sides = 10})
            .Add(prop(colors[(index / 2 + i) % colors.size()]), {.at = at, .scale = scale});
    }
    return island;
}

MeshBuilder SceneryKit::MakeCloud(int index) const {
    const Vec3 squat{1, 0.75f, 1};
    MeshBuilder puffs;
    puffs.Sphere(2, {.scale = squat, .color = cloud, .sides = 12})
        .Sphere(1.45f, {.at = {2.1f, -0.3f, 0.2f}, .scale = squat, .color = cloud, .sides = 10});
    if (index > 0)
        puffs.Sphere(1.3f, {.at = {-2.1f, -0.4f, -0.3f}, .scale = squat, .color = cloud, .sides = 10});
    // A cloud has no dark side: its underside melts into the sky instead.
    return puffs.Edit([](Vertex& vertex) {
        // Read the normal before the next line overwrites it: -0.9 gives an alpha of 0.35, and 0.7
        // gives 1.
        vertex.color.a = Pixel::From({.a = Lerp(0.35f, 1, InverseLerp(-0.9f, 0.7f, vertex.normal.y))}).a;
        vertex.normal = Vec3::Up;
    });
}

}  // namespace Cascade
