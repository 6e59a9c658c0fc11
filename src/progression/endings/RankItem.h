#pragma once

#include "progression/Links.h"

namespace GameAssets::Scripts::UI {

/// One row of the leaderboard.
class RankItem : public Component {
public:
    bool isPlayer = false;  ///< The player's row keeps the name and flag that the scene gave it.
    Ref<Label> sortText, nameText, countText;
    Ref<UiImage> flagIcon;
    Ref<Outline> outline;

    /// As last given to `Init`.
    int TargetSort() const { return targetSort; }
    int TargetCount() const { return targetCount; }

    void Init(int sort, std::shared_ptr<Texture> flag, const std::string& userName, int score);
    /// Counts the rank number and the score from their starts to their ends.
    void PlayScoreChange(int sIndex, int eIndex, int sScore, int eScore, float duration);
    void ShowOutline();

private:
    void ShowNumbers(int sort, int score);

    int targetSort = 0;
    int targetCount = 0;
};

}  // namespace GameAssets::Scripts::UI
