/*
 * Writes a row's rank number and score, either at once or as a count from old to new.
 */
#include "progression/endings/RankItem.h"

#include "engine/ui/Effects.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "framework/math/GameMaths.h"

namespace GameAssets::Scripts::UI {

void RankItem::Init(int sort, std::shared_ptr<Texture> flag, const std::string& userName, int score) {
    targetSort = sort;
    targetCount = score;
    ShowNumbers(sort, score);
    // The leaderboard passes a null flag and an empty name for the player's row, which must not
    // reach the widgets.
    if (isPlayer)
        return;
    flagIcon->sprite = std::move(flag);
    nameText->text = userName;
}

void RankItem::PlayScoreChange(int sIndex, int eIndex, int sScore, int eScore, float duration) {
    // One progress value drives both numbers: from rank 79 to 77 and score 100 to 160, progress
    // 0.5 shows 78 and 130. The completion step writes the exact end values.
    Tweens::Value(*this, 0, 1, duration, [=, this](float progress) {
        ShowNumbers(SaturateToInt(GameMaths::Remap(0, 1, sIndex, eIndex, progress)),
                    SaturateToInt(GameMaths::Remap(0, 1, sScore, eScore, progress)));
    }).OnComplete([=, this] { ShowNumbers(eIndex, eScore); });
}

void RankItem::ShowOutline() {
    outline->SetEnabled(true);
}

void RankItem::ShowNumbers(int sort, int score) {
    sortText->text = Format("#{0}", sort);
    countText->text = Format("{0}", score);
}

}  // namespace GameAssets::Scripts::UI
