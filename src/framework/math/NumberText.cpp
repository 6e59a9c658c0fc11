/*
 * Reads numbers through std::from_chars, which knows no locale. ParseInt calls it directly.
 * ParseDouble and ParseFloat first strip signs and other marks from a shrinking view, pass the
 * rest to ParseUnsigned, and put the sign back with Signed.
 */
#include "framework/math/NumberText.h"

#include <charconv>
#include <string>

namespace GameAssets::Scripts::NumberText {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr std::string_view CurrencySign = "¤";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool isThere = text.starts_with(prefix);
    if (isThere)
        text.remove_prefix(prefix.size());
    return isThere;
}

// Unlike TakePrefix, this trims what remains, so in "( 5 )" the inner spaces go with the closing
// parenthesis.
bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    const bool isThere = text.ends_with(suffix);
    if (isThere)
        text = Trim(text.substr(0, text.size() - suffix.size()));
    return isThere;
}

/// The currency sign may stand before or after the number, on either side of its sign, but only once.
class CurrencyTaker {
public:
    // ParseFloat calls this before and after taking the sign, so both "¤-5" and "-¤5" are read. In
    // "¤5¤" the second sign stays and fails the parse.
    void operator()(std::string_view& text) {
        if (!isTaken && (TakePrefix(text, CurrencySign) || TakeSuffix(text, CurrencySign))) {
            isTaken = true;
            text = Trim(text);
        }
    }

private:
    bool isTaken = false;
};

/// Of a number that is out of range: whether it is too near zero, rather than too large.
bool IsTiny(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    // Called only when the whole text matched but was out of range, so a character follows any
    // "e". Without an exponent, a "." after the leading zeros means a tiny number.
    return e != std::string_view::npos ? number[e + 1] == '-' : number[number.find_first_not_of('0')] == '.';
}

template <class T>
std::optional<T> ParseUnsigned(std::string_view text) {
    // Keeps out a second sign, and "inf" and "nan", which from_chars would accept.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '.'))
        return {};

    std::string number;
    bool isWholePart = true;
    for (const char c : text) {
        // Commas are dropped only before the first other character: "1,234.5" becomes "1234.5",
        // while "1.2,3" keeps its comma and fails.
        isWholePart = isWholePart && (IsDigit(c) || c == ',');
        if (c != ',' || !isWholePart)
            number += c;
    }

    T value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // A number too near zero leaves `value` untouched, so "1e-400" reads as 0; one too large gives
    // nothing.
    if (stop != end || (error != std::errc() && !IsTiny(number)))
        return {};
    return value;
}

template <class T>
std::optional<T> Signed(std::optional<T> magnitude, bool isNegative) {
    return magnitude && isNegative ? -*magnitude : magnitude;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    // For nothing but white space, the search gives npos; the minimum then empties the view, and
    // npos + 1 below is 0.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars takes a "-" but no "+". Without this check, "+-5" would read as -5.
    if (TakePrefix(text, "+") && text.starts_with('-'))
        return {};

    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    const bool isNegative = !TakePrefix(text, "+") && TakePrefix(text, "-");
    return Signed(ParseUnsigned<double>(text), isNegative);
}

std::optional<float> ParseFloat(std::string_view text) {
    CurrencyTaker takeCurrency;
    text = Trim(text);
    takeCurrency(text);

    bool isNegative = false;
    if (TakePrefix(text, "(")) {
        if (!TakeSuffix(text, ")"))
            return {};
        isNegative = true;
    } else if (!TakePrefix(text, "+") && !TakeSuffix(text, "+")) {
        // Only one sign is taken: "5-" is -5, but "-5-" keeps its last "-" and fails.
        isNegative = TakePrefix(text, "-") || TakeSuffix(text, "-");
    }

    takeCurrency(text);
    return Signed(ParseUnsigned<float>(text), isNegative);
}

}  // namespace GameAssets::Scripts::NumberText
