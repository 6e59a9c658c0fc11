/*
 * Reads small JSON texts as a game file would be read and compares the refusal messages. One
 * helper does the reading and turns the error into text for both tests.
 */
#include "engine/data/Json.h"

#include "engine/core/UserError.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;

std::string RefusalOf(std::string_view text) {
    try {
        const Json file = Json::Parse(text, "a.json");
        for (const Json& piece : file["pieces"].Items()) {
            // The results are dropped: reading is what checks a field's type and marks it as
            // known.
            piece.Get("count", 1);
            piece.Get("radius", 1.0f);
            piece.Get("color", Color::White);
            piece.Get("curve", Curve{});
        }
        // Must follow the reads, or good fields would be refused too. The misspelt "raduis" passes
        // the loop, as "radius" falls back to its default, and is caught here.
        file.RefuseUnreadFields();
    } catch (const UserError& error) {
        return error.what();
    }
    // Empty means accepted.
    return "";
}

TEST(Json, ARefusalNamesTheFileTheFieldAndTheReason) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"pieces": [{"count": 2, "radius": 3, "color": "#FF880080", "curve": [[0, 1], [1, 2]]}]})", ""},
        {R"({})", "a.json: pieces: is missing"},
        {R"({"pieces": [{}, 3]})", "a.json: pieces[1]: must be an object"},
        {R"({"pieces": [{"count": 1.5}]})", "a.json: pieces[0].count: must be a whole number"},
        {R"({"pieces": [{"count": 4000000000}]})", "a.json: pieces[0].count: is too large"},
        {R"({"pieces": [{"radius": 1e99}]})", "a.json: pieces[0].radius: is too large"},
        {R"({"pieces": [{"color": "#GG0000"}]})",
         "a.json: pieces[0].color: must be a colour such as \"#FF8800\""},
        {R"({"pieces": [{"curve": [[1, 1], [0, 2]]}]})",
         "a.json: pieces[0].curve[1]: must come later than the key before it"},
        {R"({"pieces": [{"raduis": 1}]})", "a.json: pieces[0].raduis: is not a known field"},
    };
    for (const auto& [text, refusal] : cases)
        EXPECT_EQ(RefusalOf(text), refusal);
}

TEST(Json, TextThatIsNotJsonIsRefusedWithoutBeingQuoted) {
    const std::string refusal = RefusalOf("{\n\"key\": \"hush\n}");
    EXPECT_THAT(refusal, HasSubstr("a.json: is not JSON: parse error at line 3"));
    EXPECT_THAT(refusal, testing::Not(HasSubstr("hush")));
    // Such depth could exhaust the stack of a recursive parser.
    EXPECT_THAT(RefusalOf(std::string(100'000, '[')), HasSubstr("nested too deeply"));
}

}  // namespace
}  // namespace Engine
