/*
 * Makes damaged variants of a sound text, with every choice drawn from the round's generator so
 * that a seed gives the same variants again. Mutated applies one or more random edits through
 * MutateOnce, and some of these go through WithNumberChanged, which swaps one number for a wild or
 * a nudged one.
 */
#include "endure/Mutations.h"

namespace Cascade {
namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view WildNumbers[] = {
    "0",    "-0",     "1",       "-1",   "2",     "-7",    "0.5", "0.001",      "1e-30",       "1e-45",
    "40",   "90",     "360",     "1000", "-1000", "99999", "1e9", "2147483647", "-2147483648", "2147483648",
    "1e19", "3.4e38", "-3.4e38", "1e39", "1e308", "1e999", "NaN", "Infinity",   "-Infinity",   ""};
constexpr std::string_view Marks[] = {
    "-",   "*", ",", ".", "e", "(", "¤",  " ",   "<",  ">",        "</",
    "=",   "#", "[", "]", "{", "}", "\"", "\\u", "\n", "\xF0\x9F", "\xED\xA0\x80",
    "null"};

std::string Nudged(const std::string& number, Round& round) {
    // The factor may be negative: 20 becomes something from -10 to 50.
    const double value = std::strtod(number.c_str(), nullptr) * round.chance.Range(-0.5f, 2.5f);
    return round.OneIn(2) ? Format("{:.0f}", value) : Format("{:.2f}", value);
}

void MutateOnce(std::string& text, Round& round) {
    // May equal the text's size. The edits below accept that position, so an empty text works too
    // and a replacement there appends.
    const std::size_t at = round.chance.Below(static_cast<int>(text.size()) + 1);
    const std::size_t length = round.chance.Below(round.OneIn(4) ? 200 : 8);
    switch (round.chance.Below(6)) {
    case 0: text.replace(at, 1, 1, static_cast<char>(round.chance.Bits())); break;
    case 1: text.erase(at, length); break;
    case 2: text.insert(at, round.AnyOf(Marks)); break;
    case 3:
        for (int copies = round.OneIn(10) ? 50 : 1; copies > 0; --copies)
            text.insert(at, text.substr(at, length));
        break;
    // Cases 4 and 5 both land here, so a third of the edits change a number.
    default: text = WithNumberChanged(std::move(text), round);
    }
}

}  // namespace

std::string WildNumber(Round& round) {
    return std::string(round.AnyOf(WildNumbers));
}

std::string Mutated(std::string text, Round& round) {
    // At least one edit, then another with even odds each time, about two on average.
    do
        MutateOnce(text, round);
    while (round.OneIn(2));
    return text;
}

std::string WithNumberChanged(std::string text, Round& round) {
    std::vector<std::pair<std::size_t, std::size_t>> numbers;
    // A number is a digit followed by digits and dots, without sign or exponent. "14-1.5*20" gives
    // "14", "1.5" and "20", while "234.5e2" gives "234.5" and "2".
    for (std::size_t start, end = 0; (start = text.find_first_of(Digits, end)) != text.npos;) {
        end = std::min(text.find_first_not_of("0123456789.", start), text.size());
        numbers.emplace_back(start, end - start);
    }
    if (numbers.empty())
        return text;
    const auto [start, length] = round.AnyOf(numbers);
    return text.replace(start, length,
                        round.OneIn(2) ? WildNumber(round) : Nudged(text.substr(start, length), round));
}

}  // namespace Cascade
