/*
 * Gathers the distinct characters of the source and content files and fails for those that the
 * font cannot draw.
 */
#include "engine/core/Format.h"
#include "engine/host/Folders.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::set<char32_t> CharactersOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::u32string text = Utf8::Decode(std::string(std::istreambuf_iterator<char>(stream), {}));
    return {text.begin(), text.end()};
}

// Every text that the game shows comes from its source or its content, so reading both whole covers screens
// that no test opens.
TEST(GlyphCoverageTest, TheFontHasEveryCharacterOfTheSourceAndTheContent) {
    // The source folder is found as a sibling of the content, so links must be resolved first; a
    // missing folder throws here.
    const fs::path content = fs::canonical(Folders::Program() / "content");
    const std::set<fs::path> textFiles{".cpp", ".h", ".json"};
    const Font font;
    std::set<char32_t> seen;
    for (const fs::path& folder : {content, content.parent_path() / "src"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path& file = entry.path();
            if (!textFiles.contains(file.extension()))
                continue;
            // Control characters such as line ends need no glyph. Inserting before asking the font
            // means that a missing character is reported once, with the first file that has it.
            for (const char32_t character : CharactersOf(file))
                if (character >= U' ' && seen.insert(character).second && !font.HasGlyph(character))
                    ADD_FAILURE() << Format("{}: no glyph for U+{:04X}", file.string(), unsigned{character});
        }
    }
    // Without this, a walk that found no matching files would pass.
    EXPECT_TRUE(seen.contains(U'关')) << "the HUD's texts were not among what was read";
}

}  // namespace
}  // namespace Engine
