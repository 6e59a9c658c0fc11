#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

/// Each byte that is not part of a well-formed character becomes `Replacement`.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Engine::Utf8
