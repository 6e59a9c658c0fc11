/*
 * Turns the publisher's list texts into vectors of numbers, anew at each call. Two notations are
 * read: plain comma lists, and runs of count and value joined by asterisks. A parser signals bad
 * text by throwing `FormatError`, which `ListOrDefault` catches to use the built-in default
 * instead. `GetFrequency`, `GetCurrencyFrequency` and the split functions don't go through it, so
 * their callers get the exception.
 */
#include "services/remote/RemoteValues.h"

#include "engine/core/World.h"
#include "framework/math/GameMaths.h"
#include "framework/math/NumberText.h"

#include <set>

namespace GameAssets::Scripts::Vantor {

using namespace RemoteKeywords;

namespace {

/// Far more than any list needs, and few enough to build at every read.
constexpr int LongestList = 100'000;

// Remembers which lists have been warned about, as lists are parsed at every read and would
// otherwise repeat the warning. It holds views, so keys must outlive it, as the literals in
// `RemoteKeywords` do.
struct ReportedKeys {
    std::set<std::string_view> keys;
};

int ToInt(std::string_view text) {
    const std::optional<int> number = NumberText::ParseInt(text);
    if (!number)
        throw FormatError(Format("\"{}\" is not a whole number", text));
    return *number;
}

/// Expands "count-value*count-value". A count of 0 adds nothing, and the dash leaves no way to write a
/// negative one.
template <class Parse>
auto ExpandRuns(std::string_view text, Parse parseValue) {
    std::vector<decltype(parseValue(text))> values;
    for (const std::string_view run : RemoteValues::GetStringSplit(text, '*')) {
        const std::vector<std::string_view> parts = RemoteValues::GetStringSplit(run, '-');
        if (parts.size() < 2)
            throw FormatError(Format("\"{}\" is not a count and a value", run));
        const int count = ToInt(parts[0]);
        // Checked before inserting, so a huge count never allocates. The limit covers all runs
        // together: after a run of 60,000, another of 60,000 exceeds the 40,000 left. Subtracting
        // from the limit avoids the overflow that adding to a large count could cause.
        if (count > LongestList - std::ssize(values))
            throw FormatError(Format("the list is longer than {} entries", LongestList));
        values.insert(values.end(), count, parseValue(parts[1]));
    }
    return values;
}

std::vector<int> ParseRuns(std::string_view text) {
    return ExpandRuns(text, ToInt);
}

std::vector<int> ParseCommas(std::string_view text) {
    return RemoteValues::GetIntSplit(text, ',');
}

std::vector<float> ParsePrices(std::string_view text, int start, int per) {
    std::vector<float> prices = ExpandRuns(text, GameMaths::GetFloat);
    // `ExpandRuns` has already refused a first run without a dash, so this cuts out exactly its
    // count. A count of at least 1 also guarantees that `prices[0]` exists.
    if (ToInt(text.substr(0, text.find('-'))) < 1)
        throw FormatError("the first run is empty, so there is no price to start from");

    // Each growth factor gives way to the price that it leads to. The very first is not used.
    prices[0] = GameMaths::QuarterValue(static_cast<float>(start));
    // Must run forwards: `prices[n]` still holds a factor while `prices[n - 1]` is already a
    // price. Leaving `QuarterValue` aside, "3-1.5*1-2" with a start of 4 and `per` of 1 gives 4,
    // 7, 12.5 and 28. The 64-bit `n` keeps `per * n` from overflowing an int.
    for (std::int64_t n = 1; n < std::ssize(prices); ++n)
        prices[n] = GameMaths::QuarterValue(static_cast<float>(per * n) + prices[n] * prices[n - 1]);
    return prices;
}

/// A slip on the publisher's side must not stop the game.
template <class Parse>
auto ListOrDefault(RemoteValues::TextKeyword pair, Parse parse) {
    try {
        auto list = parse(RemoteValues::GetString(pair));
        // An empty list takes the same way out as malformed text, so callers get the default for
        // both.
        if (list.empty())
            throw FormatError("it has no usable entry");
        return list;
    } catch (const FormatError& error) {
        if (World::Local<ReportedKeys>().keys.insert(pair.key).second)
            Log::Warning(Format("The remote list {} is ignored: {}.", pair.key, error.what()));
        // Outside the `try`, so an error in the default is not caught. The same `parse` is used,
        // so range limits and the remote start price apply to the default too.
        return parse(pair.fallback);
    }
}

// Filters inside the parser, so a list with nothing left in range, such as "70,80" with 65 scenes,
// also falls back to the default. Even a `highest` of 0 leaves 1 in.
std::vector<int> NumbersWithin(RemoteValues::TextKeyword pair, int lowest, int highest) {
    return ListOrDefault(pair, [=](std::string_view text) {
        std::vector<int> numbers = ParseCommas(text);
        // Both built-in lists begin with 1, which is therefore always left.
        std::erase_if(numbers, [=](int number) { return number < lowest || number > std::max(highest, 1); });
        return numbers;
    });
}

std::vector<float> Prices(Keyword<int> startPair, Keyword<int> perPair) {
    return ListOrDefault(UpgradeCosts, [=](std::string_view text) {
        return ParsePrices(text, RemoteValues::GetInt(startPair), RemoteValues::GetInt(perPair));
    });
}

}  // namespace

std::vector<int> RemoteValues::GetUsableLevelList(int sceneCount) {
    return NumbersWithin(LevelList, 1, sceneCount);
}

std::vector<int> RemoteValues::GetUsableZoneList(int zoneCount) {
    // Only the upper end is bounded here, unlike the level list, so 0 and negative numbers stay
    // in.
    return NumbersWithin(ZoneList, std::numeric_limits<int>::min(), zoneCount);
}

std::vector<int> RemoteValues::GetUpgradeRewardSequenceList() {
    return ListOrDefault(UpgradeRewardSequenceList, ParseCommas);
}

std::vector<int> RemoteValues::GetSkinRewardLevels() {
    return ListOrDefault(SkinRewardLevels, [](std::string_view text) {
        std::vector<int> requirements = ParseRuns(text);
        // Thrown within the parser, so one bad requirement replaces the whole list with the
        // default instead of being dropped alone.
        if (std::ranges::any_of(requirements, [](int wins) { return wins < 1; }))
            throw FormatError("a skin must take at least one win");
        return requirements;
    });
}

std::vector<int> RemoteValues::GetUpgradeMultiplierValues() {
    return ListOrDefault(UpgradeMultipliers, ParseRuns);
}

std::vector<float> RemoteValues::GetCountCurrencyFrequency() {
    return Prices(StartCountUpgradeCurrency, IncreaseCountUpgradePerCurrency);
}

std::vector<float> RemoteValues::GetIncomeCurrencyFrequency() {
    return Prices(StartIncomeUpgradeCurrency, IncreaseIncomeUpgradePerCurrency);
}

std::vector<float> RemoteValues::GetDirectionCurrencyFrequency() {
    return Prices(StartDirectionUpgradeCurrency, IncreaseDirectionUpgradePerCurrency);
}

std::vector<int> RemoteValues::GetFrequency(TextKeyword pair) {
    return ParseRuns(GetString(pair));
}

std::vector<float> RemoteValues::GetCurrencyFrequency(Keyword<int> startPair, Keyword<int> perPair) {
    return ParsePrices(GetString(UpgradeCosts), GetInt(startPair), GetInt(perPair));
}

std::vector<int> RemoteValues::GetIntSplit(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string_view piece : GetStringSplit(text, separator))
        numbers.push_back(ToInt(piece));
    return numbers;
}

// Returns views into `text`, which must outlive them. There is always one piece more than there
// are separators, and empty ones are kept: "1,,2" gives "1", "" and "2".
std::vector<std::string_view> RemoteValues::GetStringSplit(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

}  // namespace GameAssets::Scripts::Vantor
