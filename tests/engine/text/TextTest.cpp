/*
 * Checks the way from bytes to placed glyphs: decoding UTF-8, reading tags into styled characters,
 * and laying these out in a box centred on the origin. The layout tests rely on Chinese characters
 * being as wide as the font size, which lets widths be worked out by hand. The last test fills the
 * glyph atlas and makes it recycle.
 */
#include "engine/core/UserError.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "support/WorldTest.h"

#include <utility>

namespace Engine {
namespace {

using TextTest = WorldTest;

std::string Shown(std::string_view text) {
    std::u32string codes;
    for (const StyledCharacter& character : ParseRichText(text, 40))
        codes += character.code;
    return Utf8::Encode(codes);
}

std::vector<std::string> LinesOf(const std::string& text, TextFormat format, Vec2 box) {
    TextLayout layout;
    layout.Set(text, format, box);
    std::vector<std::string> lines;
    // Equal to no real baseline, so the first glyph opens a line and `lines.back()` below has
    // something to refer to.
    float baseline = INFINITY;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y)
            lines.emplace_back();
        lines.back() += Utf8::Encode({&glyph.code, 1});
    }
    return lines;
}

TEST(Utf8Test, KeepsCharactersOfEveryLengthAndReplacesBrokenOnes) {
    EXPECT_EQ(Utf8::Decode("aé球🎉"), U"aé球🎉");
    EXPECT_EQ(Utf8::Encode(U"aé球🎉"), "aé球🎉");
    // E7 announces three bytes but "z" cannot continue it, so each of the two broken bytes is
    // replaced and "z" is kept.
    EXPECT_EQ(Utf8::Decode("\xE7\x90z"), U"\uFFFD\uFFFDz") << "cut short";
    // These two bytes would decode to '<', which has to be written as a single byte.
    EXPECT_EQ(Utf8::Decode("\xC0\xBC"), U"\uFFFD\uFFFD") << "overlong";
    // Would decode to U+D800, which is no character by itself.
    EXPECT_EQ(Utf8::Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "a surrogate";
}

TEST(RichTextTest, TagsNestAndEndWhereTheyClose) {
    const auto text = ParseRichText("a<color=#FF0000><size=75>+<color=white>3</color></size>b</color>c", 40);

    ASSERT_EQ(text.size(), 5u);
    // Closing a tag restores what held outside it: "3" is white at 75, and "b" is back at 40 but
    // still red.
    const std::pair<float, std::optional<Color>> expected[] = {
        {40, {}}, {75, Color::Hex(0xFF0000)}, {75, Color::White}, {40, Color::Hex(0xFF0000)}, {40, {}}};
    for (std::size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(std::pair(text[i].size, text[i].color), expected[i]) << i;
}

TEST(RichTextTest, WhatIsNoWellFormedTagIsShownAsItStands) {
    for (const char* text :
         {"1 < 2 > 0", "<", "<>", "<size>", "<size=>", "<size=nan>", "<size=-3>", "<size=1e9>", "<size=12px>",
          "<color=mauve>", "<color=#12>", "<b>x</b>", "<size=30"})
        EXPECT_EQ(Shown(text), text);
    // Closing tags without an opening one and a pair around nothing vanish. Of "<<size=75>" the
    // first '<' is shown and the rest is a tag, which needs no closing.
    EXPECT_EQ(Shown("</size></color>下个球<size=80></size><<size=75>5%"), "下个球<5%");
}

TEST_F(TextTest, AMissingFontIsAnErrorThatSaysWhatToInstall) {
    EXPECT_THAT([] { Font font("No Such Family"); },
                testing::ThrowsMessage<UserError>(testing::HasSubstr("fonts-noto-cjk")));
    EXPECT_TRUE(Font::Default().HasGlyph(U'球'));
    EXPECT_FALSE(Font::Default().HasGlyph(U'🎉'));
}

TEST_F(TextTest, AClosingMarkCountsOnlyForTheHalfThatItFills) {
    TextLayout layout;
    layout.Set("好！不错！", {.size = 100}, {1000, 300});
    // Four characters count 100 each and the last mark only 50. The line is 450 wide and, being
    // centred, starts at -225; the mark inside the line keeps its full width.
    EXPECT_NEAR(layout.Glyphs().front().pen.x, -225, 0.01f);
}

TEST_F(TextTest, ShrinksToFitItsBoxButNeverGrows) {
    TextLayout layout;
    layout.Set("更多分裂球数", {.size = 100}, {1000, 300});
    EXPECT_THAT(layout.Size(), IsNear(Vec2{600, 100}, 0.01f));
    layout.Set("更多分裂球数", {.size = 100}, {300, 300});
    EXPECT_THAT(layout.Size(), IsNear(Vec2{300, 50}, 0.01f));
    // The height decides here: 25 of 100 is a quarter, so 600 becomes 150. The right edge of the
    // box is at 500, and 500 - 150 = 350.
    layout.Set("更多分裂球数", {.size = 100, .align = TextAlign::Right}, {1000, 25});
    EXPECT_THAT(layout.Size(), IsNear(Vec2{150, 25}, 0.01f));
    EXPECT_FLOAT_EQ(layout.Glyphs().front().pen.x, 350);
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenChineseButNotBeforeAStop) {
    using testing::ElementsAre;
    const TextFormat wrapped{.size = 100, .wraps = true};

    // Four characters fill the 400, but the stop may not begin a line, so the fourth moves down
    // with it.
    EXPECT_THAT(LinesOf("一二三四。五", wrapped, {400, 0}), ElementsAre("一二三", "四。五"));
    EXPECT_THAT(LinesOf("one two three", wrapped, {450, 0}), ElementsAre("one two", "three"));
    EXPECT_THAT(LinesOf("SPEED\nX1", {}, {}), ElementsAre("SPEED", "X1"));
    // At size 100 three characters fit in a line and three lines are too tall for 180. Shrinking
    // to 75 lets four fit (4 x 75 = 300), so the text is wrapped anew into two lines.
    EXPECT_THAT(LinesOf("一二三四五六七八", wrapped, {300, 180}), ElementsAre("一二三四", "五六七八"));
}

TEST_F(TextTest, AnyBytesLayOutInsideTheBox) {
    // Parts of tags, breaks and a lone lead byte join into both valid and broken text. The braces
    // make a string of one zero character, where "\0" would be empty.
    const std::string pieces[] = {"<size=", "<color=", "</size>", ">",  "900",  "red",
                                  "\n",     " ",       "球",      "。", "\xE7", {'\0'}};
    // A fixed seed, so a failing text comes up again on the next run.
    RandomGenerator random(7);
    TextLayout layout;
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int i = random.Below(30); i > 0; --i)
            text += pieces[random.Below(std::size(pieces))];
        layout.Set(text, {.wraps = round % 2 == 0}, {200, 90});
        // The box of 200 x 90 around the origin begins at (-100, -45); the margin only absorbs
        // rounding.
        for (const PlacedGlyph& glyph : layout.Glyphs())
            ASSERT_TRUE((Rect{-100, -45, 200, 90}.Grown(0.01f).Contains(glyph.pen))) << text;
    }
}

TEST_F(TextTest, AFullAtlasMakesRoomAgain) {
    GlyphAtlas atlas;
    char32_t character = U'一';
    // Asks for one new character after another until one comes back without ink, which means that
    // it found no room.
    while (atlas.Find(character).ink.width > 0)
        ++character;
    EXPECT_GT(character - U'一', 450u);

    atlas.RecycleIfFull();

    // The very character that was turned away now gets its place.
    EXPECT_GT(atlas.Find(character).ink.width, 0);
}

}  // namespace
}  // namespace Engine
