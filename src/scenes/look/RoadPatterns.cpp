/*
 * Turns a pattern's name into a repeating two-colour texture. Each pattern is a yes-or-no test of
 * a point in the unit tile, built from a few helpers that cut the tile into cells or stripes. The
 * lookup happens at once, but the pixels are painted later, when the texture calls for them.
 */
#include "scenes/look/RoadPatterns.h"

namespace Cascade {
namespace {

constexpr int TileSize = 192;

/// Where a point lies in its cell, from -0.5 to 0.5, when the tile is cut into `count` cells each way.
Vec2 InCell(Vec2 uv, float count) {
    // With 2 cells, 0.3 becomes 0.6 of the way through the first, which gives 0.1.
    return {Repeat(uv.x * count, 1) - 0.5f, Repeat(uv.y * count, 1) - 0.5f};
}

/// The same, with every other row shifted by half a cell.
Vec2 InStaggeredCell(Vec2 uv, float count) {
    // Row 1 moves by half a cell and row 2 by a whole one, which looks like none. `count` must be
    // even, or the rows would not meet where the tile repeats.
    return InCell({uv.x + std::floor(uv.y * count) / (2 * count), uv.y}, count);
}

bool IsOnStripe(float position, float share) {
    return Repeat(position, 1) < share;
}

struct Pattern {
    std::string_view name;
    bool (*isDark)(Vec2 uv);
};

// A test has to agree at 0 and 1 on both axes, or a seam would show. The waves do so by fitting
// two whole periods across.
constexpr Pattern Patterns[]{
    {"bands", [](Vec2 uv) { return IsOnStripe(uv.y, 0.7f); }},
    {"checks", [](Vec2 uv) { return IsOnStripe(uv.x, 0.5f) != IsOnStripe(uv.y, 0.5f); }},
    {"chevrons", [](Vec2 uv) { return IsOnStripe(2 * uv.y - std::abs(InCell(uv, 1).x), 0.35f); }},
    {"diamonds", [](Vec2 uv) { return std::abs(InCell(uv, 2).x) + std::abs(InCell(uv, 2).y) < 0.5f; }},
    {"dots", [](Vec2 uv) { return InStaggeredCell(uv, 2).Length() < 0.2f; }},
    {"grid", [](Vec2 uv) { return std::max(std::abs(InCell(uv, 2).x), std::abs(InCell(uv, 2).y)) > 0.46f; }},
    {"panels",
     [](Vec2 uv) { return std::max(std::abs(InCell(uv, 2).x), std::abs(InCell(uv, 2).y)) < 0.36f; }},
    {"planks", [](Vec2 uv) { return std::abs(InCell(uv, 4).y) > 0.44f; }},
    {"rings", [](Vec2 uv) { return std::abs(InCell(uv, 2).Length() - 0.27f) < 0.05f; }},
    {"sparkles",
     [](Vec2 uv) {
         const Vec2 p = InStaggeredCell(uv, 2);
         // Roots bend the sides inward into a four-pointed star: its points reach 0.38 along the
         // axes, but only about 0.1 each way on the diagonal.
         return std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)) < 0.62f;
     }},
    {"spots", [](Vec2 uv) { return InStaggeredCell(uv, 4).Length() > 0.24f; }},
    {"stripes", [](Vec2 uv) { return IsOnStripe(uv.x + uv.y, 0.6f); }},
    {"waves", [](Vec2 uv) { return IsOnStripe(2 * uv.y + 0.12f * std::sin(4 * Pi * uv.x), 0.3f); }},
};

}  // namespace

std::shared_ptr<Texture> RoadPattern(std::string_view name, Color shade) {
    const auto pattern = std::ranges::find(Patterns, name, &Pattern::name);
    if (pattern == std::end(Patterns))
        return nullptr;
    // Holds a pointer into the constant table and a copy of the shade, so it can still run after
    // this function returns.
    const auto paint = [pattern, shade](Vec2 uv) { return pattern->isDark(uv) ? shade : Color::White; };
    return std::make_shared<Texture>([paint] { return Image::Paint(TileSize, TileSize, paint); },
                                     Wrap::Repeat);
}

}  // namespace Cascade
