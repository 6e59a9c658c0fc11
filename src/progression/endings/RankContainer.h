#pragma once

#include "progression/Links.h"

namespace GameAssets::Scripts::UI {

/// One made-up rival.
class Rank {
public:
    Rank(int nameIndex, int flagIndex, int score)
        : nameIndex(nameIndex), flagIndex(flagIndex), score(score) {}

    int NameIndex() const { return nameIndex; }
    int FlagIndex() const { return flagIndex; }
    int Score() const { return score; }

private:
    int nameIndex, flagIndex, score;
};

/// The fixed table that the leaderboard shows, and the player's stored score. Nothing of it is fetched.
class RankContainer : public Asset {
public:
    static constexpr int DefaultScore = 10;

    struct Indexes {
        int current;  ///< Of the stored score.
        int first;    ///< `offset` below that.
        int last;     ///< `offset` above the index of the new score.
    };

    std::vector<std::string> names;
    std::vector<std::shared_ptr<Texture>> flags;
    std::vector<Rank> ranks;  ///< By ascending score, so the last is the best.

    int GetScore() const;
    void SetScore(int score);
    /// The stored score with `gain` added.
    int GetScoreAfter(int gain) const;

    int GetRankCount() const { return static_cast<int>(ranks.size()); }
    /// Of the first entry that reaches `score`; 0 when none does.
    int GetScoreIndex(int score) const;
    /// For a gain of `targetScore`. `first` and `last` may lie outside the table.
    Indexes GetLeaderboardIndexes(int targetScore, int offset) const;
    /// Null outside the table.
    const Rank* GetRankByIndex(int index) const;
    const std::shared_ptr<Texture>& GetFlag(const Rank& rank) const { return flags.at(rank.FlagIndex()); }
    const std::string& GetName(const Rank& rank) const { return names.at(rank.NameIndex()); }

    /// Only warns: players' places depend on the table, so it is edited by hand and never made anew.
    void Generate() const;
};

}  // namespace GameAssets::Scripts::UI
