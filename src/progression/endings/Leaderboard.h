#pragma once

#include "progression/Links.h"
#include "progression/endings/RankContainer.h"

namespace GameAssets::Scripts::UI {

class RankItem;

/// The climb after a won level. The player's row stays where it is while the table scrolls down behind it, by
/// the places that the run's balls have gained.
class Leaderboard : public Component {
public:
    static constexpr int NoClimb = -1;
    static constexpr int RowsEachSide = 5;
    static constexpr float FirstRowHeight = 40, RowSpacing = 110;  ///< Canvas units.

    Ref<RankContainer> container;
    Ref<RankItem> playerRankItem;
    Template sampleRankItem;  ///< Its root has a `RankItem`.
    Ref<Transform> playerContent;
    Ref<UiRect> baseContent;  ///< Holds the table's rows.
    Ref<SceneObject> playerFX, skipText;
    float duration = 2;  ///< Of the climb.

    /// Climbs by the run's ball count, and calls back when the player has seen enough.
    void Show(std::function<void()> onCompleted);

    /// Builds the rows for a gain of `score`, with `count` more at each end. Answers the places gained, or
    /// `NoClimb` when the table does not reach that far.
    int CreateRankItems(int score, int count);
    /// `NoClimb` completes at once, and leaves the stored score as it is.
    void Play(int climb);
    /// Once the climb is over this goes on at once; before that it shortens the wait at the end.
    void SkipButtonClicked();

    const std::shared_ptr<Texture>& GetFlag(const Rank& rank) const { return container->GetFlag(rank); }
    const std::string& GetName(const Rank& rank) const { return container->GetName(rank); }

private:
    bool AddRow(int row, int tableIndex);
    /// The number shown for an entry; the best has 0.
    int SortOf(int tableIndex) const { return container->GetRankCount() - 1 - tableIndex; }
    void Settle();
    void CompleteClimb();
    void HandBack();

    std::function<void()> onActionCompleted;
    Tween scaleTween, autoTween;
    bool isCompleted = false;
    bool isSkipped = false;
};

}  // namespace GameAssets::Scripts::UI
