/*
 * Converts between UTF-8 and code points. Decode tries a well-formed sequence of several bytes
 * first and otherwise takes a single byte, while Encode works out the length of each sequence from
 * the same table of least values.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <optional>

namespace Engine::Utf8 {
namespace {

/// By the number of bytes: the least character that needs so many.
constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one character of several bytes off the front of `text`, or leaves it as it is.
std::optional<char32_t> TakeLongCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size())
        return {};
    // For hex C3 A9 the length is 2 and the mask 1F, so 3 << 6 | 29 gives E9.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return {};
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses longer forms than needed: hex C0 80 would give 0, below 80.
    if (code < Least[length] || !IsCharacter(code))
        return {};
    text.remove_prefix(length);
    return code;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        if (const std::optional<char32_t> code = TakeLongCharacter(text)) {
            characters += *code;
            continue;
        }
        const char32_t byte = static_cast<unsigned char>(text.front());
        characters += byte < Least[2] ? byte : Replacement;
        // Only one byte goes, so hex E2 82 41 gives two replacements and then an A.
        text.remove_prefix(1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        int following = (code >= Least[2]) + (code >= Least[3]) + (code >= Least[4]);
        // The cast keeps the low byte: FF80 >> 2 ends in E0, the lead of three bytes.
        const unsigned marker = following > 0 ? 0xFF80u >> following : 0;
        text += static_cast<char>(marker | code >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

}  // namespace Engine::Utf8
