#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// How much of each pixel a glyph covers, from 0 to 255, in rows from the top.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< Pixels from the pen to its top left corner; up is positive.
    std::vector<std::uint8_t> coverage;
};

/// One bold typeface of the system's. Lengths are ems unless they say otherwise.
class Font {
public:
    static constexpr const char* DefaultFamily = "Noto Sans CJK SC";
    /// From the baseline to the middle of digits and Chinese characters, by which lines are centred.
    static constexpr float Middle = 0.375f;

    /// The world's font, opened on first use.
    static Font& Default();

    /// Throws `UserError` when the family is not installed.
    explicit Font(const std::string& family = DefaultFamily);
    ~Font();

    bool HasGlyph(char32_t character) const;
    /// A character that it lacks is measured and drawn as a box.
    float Advance(char32_t character);
    GlyphBitmap Rasterize(char32_t character, int pixelsPerEm);

private:
    struct Face;

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace Engine
