#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    float size = 48;  ///< Of one em.
    TextAlign align = TextAlign::Center;
    bool wraps = false;  ///< Between Chinese characters and at spaces.
    bool hasTags = true;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    char32_t code;
    Vec2 pen;  ///< On the baseline, from the middle of the box.
    float size;
    float advance;
    std::optional<Color> color;
};

/// Sets a text in a box, centred from top to bottom. A text too large for its box shrinks until it fits.
class TextLayout {
public:
    /// Costs one comparison when nothing has changed. A side of `box` that is not above 0 sets no limit.
    void Set(const std::string& text, const TextFormat& format, Vec2 box);

    /// Spaces included, line breaks not.
    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }
    /// The room that the lines take.
    Vec2 Size() const { return size; }

private:
    void Arrange();

    std::string text;
    TextFormat format;
    Vec2 box;
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;
};

}  // namespace Engine
