/*
 * Reads a colour from hexadecimal text.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return {};
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // A stop before the end means a bad digit, as at the G of "#12G456".
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end)
        return {};
    // "#FF000080" gives 0xFF0000 and an alpha of 128 / 255.
    return hasAlpha ? Hex(digits >> 8, (digits & 255) / 255.0f) : Hex(digits);
}

}  // namespace Engine
