/*
 * Looks up places in a table sorted by score and keeps the player's own score in the preferences.
 * The leaderboard asks for indexes first and then fetches entries one by one, with null marking
 * the table's ends.
 */
#include "progression/endings/RankContainer.h"

#include "framework/save/Preferences.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr Keyword<int> PlayerScore{"_current_player_rank", RankContainer::DefaultScore};

}  // namespace

int RankContainer::GetScore() const {
    return Preferences::GetInt(PlayerScore);
}

void RankContainer::SetScore(int score) {
    Preferences::SetInt(PlayerScore.key, score);
}

int RankContainer::GetScoreAfter(int gain) const {
    // The sum is made in double, where two ints cannot overflow.
    return SaturateToInt(static_cast<double>(GetScore()) + gain);
}

int RankContainer::GetScoreIndex(int score) const {
    // The binary search needs ascending scores. For 10, 20 and 30, a score of 20 gives index 1, 21
    // gives 2, and 31 gives 0.
    const auto entry = std::ranges::lower_bound(ranks, score, {}, &Rank::Score);
    return entry == ranks.end() ? 0 : static_cast<int>(entry - ranks.begin());
}

RankContainer::Indexes RankContainer::GetLeaderboardIndexes(int targetScore, int offset) const {
    const int current = GetScoreIndex(GetScore());
    return {current, current - offset, GetScoreIndex(GetScoreAfter(targetScore)) + offset};
}

const Rank* RankContainer::GetRankByIndex(int index) const {
    return index >= 0 && index < GetRankCount() ? &ranks[index] : nullptr;
}

void RankContainer::Generate() const {
    Log::Info("do not changes!");
}

}  // namespace GameAssets::Scripts::UI
