/*
 * Draws a laid out text as one quad per visible glyph, each sampling its distance field in the
 * shared atlas. Sizes are worked out in atlas texels and scaled to the layout's units at the
 * corners, which also carry the gradient and the field value at which the coat ends.
 */
#include "engine/text/Lettering.h"

#include "engine/core/World.h"
#include "engine/render/QuadList.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr float SoftEdge = 2.5f;  ///< Texels beyond a coat's edge that its smoothing may need.
constexpr float LargestSwell = GlyphAtlas::Margin - SoftEdge - 0.5f;
constexpr float GradientBottom = 0, GradientTop = 0.75f;  ///< Ems above the baseline.

}  // namespace

void Lettering::AddTo(QuadList& list, const TextLayout& layout, const Affine& placement) const {
    GlyphAtlas& atlas = World::Local<GlyphAtlas>();
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const GlyphAtlas::Glyph glyph = atlas.Find(placed.code);
        // Layout units per atlas texel: a size of 32 gives 32 / 64 = 0.5, so a swell of 3 becomes
        // 6 texels.
        const float texel = placed.size / GlyphAtlas::PixelsPerEm;
        if (glyph.ink.width == 0 || !(texel > 0))
            continue;

        // The cap is 14 - 2.5 - 0.5 = 11 texels; with the soft edge the quad then reaches 13.5,
        // still inside the glyph's own margin and clear of its neighbours in the atlas.
        const float swellTexels = std::clamp(swell / texel, 0.0f, LargestSwell);
        const Color tint =
            usesColorTags && placed.color ? *placed.color * Color::White.WithAlpha(color.a) : color;
        const auto corner = [&](float x, float y) {
            const Vec2 inAtlas = Vec2{x, y} + glyph.corner - glyph.ink.Min();
            const Vec2 point = placed.pen + offset + Vec2{x, y} * texel;
            const float height = InverseLerp(GradientBottom, GradientTop, y / GlyphAtlas::PixelsPerEm);
            return QuadList::Corner{placement.Point({point.x, point.y, 0}),
                                    Pixel::From(tint * Lerp(gradient.bottom, gradient.top, height)),
                                    inAtlas / GlyphAtlas::Side, GlyphAtlas::ValueAt(swellTexels)};
        };
        const Vec2 reach{swellTexels + SoftEdge, swellTexels + SoftEdge};
        const Vec2 min = glyph.ink.Min() - reach, max = glyph.ink.Max() + reach;
        list.Add({QuadList::Shading::DistanceField, &atlas},
                 {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)});
    }
}

}  // namespace Engine
