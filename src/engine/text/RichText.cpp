/*
 * Splits marked-up text into characters that each carry their own size and colour. The parser
 * alternates between taking a tag off the front, which changes one of two stacks, and decoding the
 * run up to the next '<' with whatever is on top of them. The stacks are independent, so size and
 * colour tags may overlap without nesting properly.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <charconv>

namespace Engine {
namespace {

// Bytes within which the closing '>' must come, counting both brackets; a '<' without one that
// near is plain text.
constexpr std::size_t LongestTag = 24;
constexpr float LargestSize = 1000;

// Softer than the pure colours, which glare beside white letters.
constexpr std::pair<std::string_view, Color> NamedColors[] = {{"white", Color::White},
                                                              {"red", Color::Hex(0xFF5A5A)},
                                                              {"green", Color::Hex(0x7DFF5C)},
                                                              {"orange", Color::Hex(0xFFA53D)}};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : NamedColors)
        if (name == value)
            return color;
    return Color::Parse(value);
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const char* end = value.data() + value.size();
    // The whole value must be a number, so "34px" fails. An empty or overflowing one leaves `size`
    // at 0 and fails the range check, which is worded so that a NaN fails too.
    if (std::from_chars(value.data(), end, size).ptr != end || !(size > 0 && size <= LargestSize))
        return {};
    return size;
}

/// The values of the open tags of one name.
template <class T>
class TagStack {
public:
    using Parse = std::optional<T> (*)(std::string_view);

    TagStack(std::string_view name, Parse parse) : name(name), parse(parse) {}

    /// False when `tag`, without its brackets, is not a well-formed one of this name.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/') && tag.substr(1) == name) {
            // A closing tag with nothing open is still consumed, and so never shown.
            if (!values.empty())
                values.pop_back();
            return true;
        }
        if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('='))
            return false;
        const std::optional<T> value = parse(tag.substr(name.size() + 1));
        // Only a value that parses is pushed, so a refused tag leaves the stack as it was and can
        // be tried on the other one.
        if (value)
            values.push_back(*value);
        return value.has_value();
    }

    std::optional<T> Current() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

private:
    std::string_view name;
    Parse parse;
    std::vector<T> values;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float size) {
    TagStack<float> sizes("size", ParseSize);
    TagStack<Color> colors("color", ParseColor);
    std::vector<StyledCharacter> characters;
    while (!text.empty()) {
        const std::size_t close = text.substr(0, LongestTag).find('>');
        if (text.starts_with('<') && close != text.npos) {
            if (const std::string_view tag = text.substr(1, close - 1);
                sizes.Apply(tag) || colors.Apply(tag)) {
                text.remove_prefix(close + 1);
                continue;
            }
        }
        // Searching from 1 lets a '<' that proved to be no tag join the run, so each pass consumes
        // at least one byte: "a<b" yields "a", then "<b". The cut cannot split a character, as no
        // byte of a multibyte UTF-8 sequence equals '<'.
        const std::string_view run = text.substr(0, text.find('<', 1));
        for (const char32_t code : Utf8::Decode(run))
            characters.push_back({code, sizes.Current().value_or(size), colors.Current()});
        text.remove_prefix(run.size());
    }
    return characters;
}

std::vector<StyledCharacter> PlainText(std::string_view text, float size) {
    std::vector<StyledCharacter> characters;
    for (const char32_t code : Utf8::Decode(text))
        characters.push_back({code, size});
    return characters;
}

}  // namespace Engine
