/*
 * Fills a RankContainer from its JSON, checking each rank against the lists of names and flags and
 * against the rank before it, so that scores never fall along the list.
 */
#include "scenes/content/Ranks.h"

#include "scenes/content/ReadSprite.h"

namespace Cascade {
namespace {

Rank ReadRank(const Json& json, const RankContainer& container) {
    const std::vector<int> numbers = json.AsList<int>();
    if (numbers.size() != 3)
        json.Refuse("must be [name index, flag index, score]");
    const Rank rank(numbers[0], numbers[1], numbers[2]);
    if (rank.NameIndex() < 0 || rank.NameIndex() >= std::ssize(container.names))
        json.Refuse("has a name index outside the list of names");
    if (rank.FlagIndex() < 0 || rank.FlagIndex() >= std::ssize(container.flags))
        json.Refuse("has a flag index outside the list of flags");
    // Equal scores pass: after 100, another 100 is taken and 99 is refused.
    if (!container.ranks.empty() && rank.Score() < container.ranks.back().Score())
        json.Refuse("must not score less than the entry before it");
    return rank;
}

}  // namespace

void LoadRanks(const Json& json, RankContainer& container) {
    container.names = json["names"].AsList<std::string>();
    for (const Json& flag : json["flags"].Items())
        container.flags.push_back(ReadSprite(flag));
    // Comes last because ReadRank checks the indexes against the names and flags loaded above.
    for (const Json& entry : json["ranks"].Items())
        container.ranks.push_back(ReadRank(entry, container));
    json.RefuseUnreadFields();
}

}  // namespace Cascade
