/*
 * Builds the rows around the player's old and new places, then scrolls them past the player's own
 * row. Control runs from Show through CreateRankItems and Play to Settle, CompleteClimb and
 * HandBack, each step started by the end of the tween or wait before it. The stored score stays
 * old until CompleteClimb, because the rows are worked out from it.
 */
#include "progression/endings/Leaderboard.h"

#include "engine/ui/UiRect.h"
#include "framework/sound/SFXPlayer.h"
#include "progression/endings/RankItem.h"
#include "run/GameStatusHandler.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr float ClimbingScale = 1.25f;
constexpr float ScaleSeconds = 0.5f;
constexpr float WaitSeconds = 5, SkippedWaitSeconds = 1;

int BallsOfTheRun() {
    return GameStatusHandler::Instance->GetCollectedBallCount();
}

}  // namespace

void Leaderboard::Show(std::function<void()> onCompleted) {
    // Kept before Play, which calls back within this call when there is no climb.
    onActionCompleted = std::move(onCompleted);
    Play(CreateRankItems(BallsOfTheRun(), RowsEachSide));
}

int Leaderboard::CreateRankItems(int score, int count) {
    const int oldScore = container->GetScore(), newScore = container->GetScoreAfter(score);
    // Above the whole table the index rule answers 0, which would be a fall to the bottom.
    if (container->ranks.empty() || std::max(oldScore, newScore) > container->ranks.back().Score())
        return NoClimb;

    // With old index 20, new index 23 and a count of 5, first is 15 and last 28. The loop makes
    // rows 15 to 27, and the climb is 28 - 5 - 20 = 3.
    const auto [oldIndex, first, last] = container->GetLeaderboardIndexes(score, count);
    for (int index = first; index < last; ++index)
        if (!AddRow(index - first, index))
            return NoClimb;

    // The player ends up just behind the first entry that reaches their score.
    const int newIndex = last - count;
    playerRankItem->Init(SortOf(oldIndex), nullptr, "", oldScore);
    // In a table of 100, the entry at new index 23 shows 76, so the player behind it ends on 77.
    playerRankItem->PlayScoreChange(SortOf(oldIndex), SortOf(newIndex) + 1, oldScore, newScore, duration);
    return newIndex - oldIndex;
}

bool Leaderboard::AddRow(int row, int tableIndex) {
    const Rank* rank = container->GetRankByIndex(tableIndex);
    if (!rank)
        return false;
    SceneObject& item = sampleRankItem.Instantiate(&baseContent->transform);
    UiRect::Of(item).layout.position = {0, FirstRowHeight + RowSpacing * row};
    item.Get<RankItem>().Init(SortOf(tableIndex), GetFlag(*rank), GetName(*rank), rank->Score());
    return true;
}

void Leaderboard::Play(int climb) {
    if (climb == NoClimb) {
        isCompleted = true;
        HandBack();
        return;
    }
    scaleTween.Replace(Tweens::Scale(*this, *playerContent, Vec3::One * ClimbingScale, ScaleSeconds));
    playerRankItem->ShowOutline();
    // A climb of 3 moves the rows down by 330 units.
    Tweens::Value(*this, 0, climb * RowSpacing, duration, [this](float scrolled) {
        baseContent->layout.position = {0, -scrolled};
    }).OnComplete([this] { Settle(); });

    // A climb of 4 in 2 seconds sounds at 0.5, 1 and 1.5; the last place has the completion sound.
    // A climb of 0 never enters the loop, so nothing is divided by it.
    for (int place = 1; place < climb; ++place)
        After(duration / climb * place, [] { SFXPlayer::Instance->PlayRank(); });
}

void Leaderboard::Settle() {
    scaleTween.Replace(Tweens::Scale(*this, *playerContent, Vec3::One, ScaleSeconds));
    scaleTween.SetEase(Ease::InExpo).OnComplete([this] { CompleteClimb(); });
}

void Leaderboard::CompleteClimb() {
    playerContent->SetLocalScale(Vec3::One);
    playerFX->SetActive(true);
    skipText->SetActive(true);
    // This adds the gain to whatever is stored, so it must run once per climb.
    container->SetScore(container->GetScoreAfter(BallsOfTheRun()));
    SFXPlayer::Instance->PlayRankCompleted();
    isCompleted = true;
    autoTween.Replace(After(isSkipped ? SkippedWaitSeconds : WaitSeconds, [this] { HandBack(); }));
}

void Leaderboard::SkipButtonClicked() {
    if (isCompleted)
        HandBack();
    else
        isSkipped = true;
}

void Leaderboard::HandBack() {
    // After a click during the wait, the timer must not hand back a second time.
    autoTween.Kill();
    if (onActionCompleted)
        onActionCompleted();
}

}  // namespace GameAssets::Scripts::UI
