#pragma once

#include "progression/OfferPanel.h"

namespace GameAssets::Scripts::UI {

class Leaderboard;

/// The screen after a won level: first the leaderboard, then what the level has paid, an offer to multiply
/// that for a video, and the way to the next skin. Every way out of it leads to the next level.
class SuccessPanel : public OfferPanel {
public:
    Ref<LevelLoader> levelLoader;
    Ref<SkinContainer> container;
    Ref<Currency> currency;
    Ref<Leaderboard> leaderboard;
    Ref<SceneObject> completeContent;  ///< What follows the leaderboard.
    Ref<Label> bonusCurrencyText, currencyText, extraText, progressText;
    Ref<UiImage> progressBar, previewImage, previewBackgroundImage;

    /// Before the level is won, so that the screen can tell afterwards whether it unlocked a skin.
    void Init();
    void Show();
    void OnClaimButtonClicked();
    void OnCloseButtonClicked();

private:
    void ShowContent();
    void AutoShowCloseButtons();
    void CheckAd();
    void PlayProgressTween();
    void GrantBonus();
    void ReportCompletedLevelState();

    Tween progressTween, adTween;
    int currentIndex = 0;     ///< Of the skin that was next as the level began.
    bool buttonUsed = false;  ///< The player has chosen a way out.
};

}  // namespace GameAssets::Scripts::UI
