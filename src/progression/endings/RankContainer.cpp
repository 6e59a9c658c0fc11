#include "progression/endings/RankContainer.h"

#include "engine/storage/Settings.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr std::string_view ScoreKey = "_current_player_rank";

}  // namespace

int RankContainer::GetScore() const {
    return Settings().GetInt(ScoreKey, DefaultScore);
}

void RankContainer::SetScore(int score) {
    Settings().SetInt(ScoreKey, score);
}

int RankContainer::GetScoreAfter(int gain) const {
    return SaturateToInt(static_cast<double>(GetScore()) + gain);
}

int RankContainer::GetScoreIndex(int score) const {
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
