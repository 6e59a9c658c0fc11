/*
 * Paints a tile of lava and wraps it in a single unlit, scrolling material that all callers share.
 * Each pixel is coloured by how nearly it is as close to one plate's centre as to another's.
 */
#include "scenes/look/LavaLook.h"

#include "engine/math/Curve.h"
#include "engine/render/Cached.h"
#include "engine/render/Texture.h"

namespace Cascade {
namespace {

constexpr Color Crust = Color::Hex(0xD9240F);

/// Plates of crust with bright cracks between them. It tiles.
Color PaintLava(Vec2 uv) {
    constexpr int Cells = 4;
    const Vec2 point = uv * Cells;
    float nearest = Cells, second = Cells;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = static_cast<int>(point.x) + dx, y = static_cast<int>(point.y) + dy;
            // Seeded by the wrapped cell, so cell -1 gets the same centre as cell 3 and the plates
            // match across the tile's edges.
            RandomGenerator plate((x + Cells) % Cells * Cells + (y + Cells) % Cells);
            const float distance =
                (Vec2{x + plate.Range(0.1f, 0.9f), y + plate.Range(0.1f, 0.9f)} - point).Length();
            // Must come before `nearest` changes: when a closer centre turns up, the old nearest
            // becomes the second.
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
    // The difference is 0 on the border between two plates, which glows, and grows toward a
    // plate's middle, which is crust.
    return Gradient{{{0.03f, WhiteHotLava}, {0.16f, MoltenLava}, {0.55f, Crust}}}.Evaluate(second - nearest);
}

}  // namespace

std::shared_ptr<Material> LavaMaterial() {
    return Cached([] {
        return Material::Make({.texture = std::make_shared<Texture>(
                                   [] { return Image::Paint(128, 128, PaintLava); }, Wrap::Repeat),
                               .tiling = {0.17f, 0.17f},
                               .scroll = {0.03f, -0.05f},
                               .isLit = false});
    });
}

}  // namespace Cascade
