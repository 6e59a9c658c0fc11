#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The standard alphabet, with padding.
namespace GameAssets::Scripts::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
/// Skips white space. Throws `std::invalid_argument` for anything else that does not belong.
std::vector<std::uint8_t> Decode(std::string_view text);

}  // namespace GameAssets::Scripts::Base64
