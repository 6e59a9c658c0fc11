// Numbers as people and servers write them, read the same way in every locale. White space around a number is
// always allowed, and each function gives nothing for a text that it does not take.
#pragma once

#include <optional>
#include <string_view>

namespace GameAssets::Scripts::NumberText {

std::string_view Trim(std::string_view text);

/// Digits with an optional leading sign, within the range of int.
std::optional<int> ParseInt(std::string_view text);
/// A leading sign, commas between the digits before the ".", and an exponent.
std::optional<double> ParseDouble(std::string_view text);
/// Also a trailing sign, parentheses for a negative and the currency sign "¤"; within the range of float.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace GameAssets::Scripts::NumberText
