// Text may change size and colour as it goes: "<size=34>等级</size> 3", "免费<color=green>+2</color>". A size
// is in the units of the text's own; a colour is "#RRGGBB", "#RRGGBBAA", white, red, green or orange. Tags
// nest, one left open holds to the end, and whatever is no well-formed tag is shown as it stands.
#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct StyledCharacter {
    char32_t code;
    float size;
    std::optional<Color> color;  ///< Absent outside colour tags.
};

std::vector<StyledCharacter> ParseRichText(std::string_view text, float size);
/// For text that a person typed, in which nothing is a tag.
std::vector<StyledCharacter> PlainText(std::string_view text, float size);

}  // namespace Engine
