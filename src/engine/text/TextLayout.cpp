/*
 * Turns a string into positioned glyphs. Set stores its input and calls Arrange only when
 * something differs; Arrange splits the text into styled characters, breaks them into lines and
 * finds one scale that fits them in the box before it places each glyph. Lines are measured at
 * full size, and the scale is applied afterwards to size, pen and advance alike. The lines are
 * views into Arrange's characters, so they last no longer than that call.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <limits>
#include <span>

namespace Engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float LineGap = 0.3f;  ///< Ems.

using Characters = std::span<const StyledCharacter>;

struct Line {
    Characters characters;
    float width = 0, height = 0;
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 size;
};

/// Control characters take the place of a space.
char32_t Printable(char32_t code) {
    return code < U' ' ? U' ' : code;
}

float AdvanceOf(const StyledCharacter& character) {
    return Font::Default().Advance(Printable(character.code)) * character.size;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t FirstIdeographic = 0x2E80;
    // The space is in this list so that a break comes after it, not before it. Both lists win over
    // the ideograph rule below.
    constexpr std::u32string_view NeverFirst = U" ，。、！？：；）》」”…,.!?:;)%";
    constexpr std::u32string_view NeverLast = U"（《「“(";
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos)
        return false;
    return before == U' ' || before >= FirstIdeographic || after >= FirstIdeographic;
}

/// How many characters go on the first line. A word wider than the line stays whole.
std::size_t FirstLineLength(Characters text, float maxWidth) {
    // Zero means that no break has been found, so an overlong first word runs on until one turns
    // up.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i].code == U'\n')
            return i;
        if (i > 0 && MayBreakBetween(text[i - 1].code, text[i].code))
            lastBreak = i;
        width += AdvanceOf(text[i]);
        // A space may hang past the edge, since BreakLines drops it from the end of a wrapped
        // line.
        if (width > maxWidth && lastBreak > 0 && text[i].code != U' ')
            return lastBreak;
    }
    return text.size();
}

Line Measure(Characters characters, float emptyHeight) {
    // An empty line has no character to take a height from, so it gets that of the text.
    Line line{characters, 0, characters.empty() ? emptyHeight : 0};
    for (const StyledCharacter& character : characters) {
        line.width += AdvanceOf(character);
        line.height = std::max(line.height, character.size);
    }
    // These marks leave the right half of their square empty, which would push a title off centre.
    constexpr std::u32string_view HalfEmpty = U"，。、！？：；";
    if (!characters.empty() && HalfEmpty.find(characters.back().code) != HalfEmpty.npos)
        line.width -= AdvanceOf(characters.back()) / 2;
    return line;
}

Paragraphs BreakLines(Characters text, float maxWidth, float textSize) {
    Paragraphs result;
    while (!text.empty()) {
        Characters taken = text.first(FirstLineLength(text, maxWidth));
        text = text.subspan(taken.size());
        // FirstLineLength gives 0 only in front of a line break, which is removed here, so each
        // round shortens the text and `taken` has a last character in the other branch.
        if (!text.empty() && text.front().code == U'\n')
            text = text.subspan(1);
        else if (!text.empty() && taken.back().code == U' ')
            taken = taken.first(taken.size() - 1);

        const Line& line = result.lines.emplace_back(Measure(taken, textSize));
        result.size.x = std::max(result.size.x, line.width);
        // Two lines of 48 take 48 + 14.4 + 48 = 110.4; the last has no gap below it.
        result.size.y += line.height + (text.empty() ? 0 : LineGap * textSize);
    }
    return result;
}

/// The largest scale, up to 1, at which `size` fits in `limit`.
float FittingScale(Vec2 size, Vec2 limit) {
    return std::min(size.x > limit.x ? limit.x / size.x : 1, size.y > limit.y ? limit.y / size.y : 1);
}

/// Smaller letters make longer lines, so this tries ever longer ones until they are few enough.
Paragraphs Wrap(Characters text, Vec2 limit, float textSize) {
    constexpr float ShrinkStep = 0.94f, SmallestScale = 0.1f;
    // A limit of 300 at scale 0.5 is the same as 600 at full size. The scale is not returned:
    // Arrange works it out from the result and may get a larger one. The floor ends the search
    // after at most 39 tries.
    for (float scale = 1;; scale *= ShrinkStep) {
        Paragraphs wrapped = BreakLines(text, limit.x / scale, textSize);
        if (wrapped.size.y * scale <= limit.y || scale < SmallestScale)
            return wrapped;
    }
}

float LineStart(TextAlign align, float lineWidth, float boxWidth) {
    switch (align) {
    case TextAlign::Left: return -boxWidth / 2;
    case TextAlign::Right: return boxWidth / 2 - lineWidth;
    default: return -lineWidth / 2;
    }
}

}  // namespace

void TextLayout::Set(const std::string& newText, const TextFormat& newFormat, Vec2 newBox) {
    if (text == newText && format == newFormat && box == newBox)
        return;
    text = newText;
    format = newFormat;
    box = newBox;
    Arrange();
}

void TextLayout::Arrange() {
    const auto characters = format.hasTags ? ParseRichText(text, format.size) : PlainText(text, format.size);
    const Vec2 limit{box.x > 0 ? box.x : Unlimited, box.y > 0 ? box.y : Unlimited};
    const Paragraphs paragraphs =
        format.wraps ? Wrap(characters, limit, format.size) : BreakLines(characters, Unlimited, format.size);
    const float scale = FittingScale(paragraphs.size, limit);
    size = paragraphs.size * scale;

    glyphs.clear();
    float top = size.y / 2;
    for (const Line& line : paragraphs.lines) {
        // With no box width, left-aligned lines start at 0 and right-aligned ones end there.
        Vec2 pen{LineStart(format.align, line.width * scale, std::max(box.x, 0.0f)),
                 top - line.height * scale * (0.5f + Font::Middle)};
        for (const StyledCharacter& character : line.characters) {
            const float advance = AdvanceOf(character) * scale;
            glyphs.push_back(
                {Printable(character.code), pen, character.size * scale, advance, character.color});
            pen.x += advance;
        }
        top -= (line.height + LineGap * format.size) * scale;
    }
}

}  // namespace Engine
