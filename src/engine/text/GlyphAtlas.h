#pragma once

#include "engine/render/Texture.h"

#include <unordered_map>

namespace Engine {

/// The glyphs that have been drawn so far, as distance fields in one texture: each is made once and serves
/// every size and outline.
class GlyphAtlas final : public Texture {
public:
    static constexpr int PixelsPerEm = 64;
    static constexpr int Margin = 14;  ///< Texels of field around a glyph's ink.
    static constexpr int Side = 2048;  ///< Texels; room for some 500 Chinese characters.

    struct Glyph {
        Rect ink;     ///< Texels from the pen; empty for a space.
        Vec2 corner;  ///< Where the bottom left of the ink lies in the atlas, in texels.
    };

    /// The field's value at so many texels outside a glyph's edge.
    static float ValueAt(float texels);

    GlyphAtlas();
    ~GlyphAtlas() override;

    /// An empty one when there is no room for it.
    Glyph Find(char32_t character);
    /// Starts afresh if it has run out of room. Not while quads that use it wait to be drawn.
    void RecycleIfFull();

    Vec2 Size() const override { return {Side, Side}; }
    void Bind() const override;

private:
    struct Patch {
        int x, y, width, height;
        std::vector<std::uint8_t> values;
    };

    /// Finds the patch a place, on shelves that fill from the left and from the bottom.
    bool Place(Patch& patch);

    std::unordered_map<char32_t, Glyph> glyphs;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool isFull = false;
    mutable std::vector<Patch> notUploaded;
    mutable std::unique_ptr<Gl::Texture> sheet;
};

}  // namespace Engine
