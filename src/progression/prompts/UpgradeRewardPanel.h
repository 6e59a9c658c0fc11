#pragma once

#include "framework/levels/LevelSystem.h"
#include "framework/upgrades/IUpgradeItem.h"
#include "progression/OfferPanel.h"

namespace GameAssets::Scripts::UI {

class TutorialPanel;

/// Every few levels, offers several levels of ball count or of income for a video. The offer grows with each
/// one claimed. It sits on the popup's own object, which is off until it is shown.
class UpgradeRewardPanel : public OfferPanel {
public:
    Ref<LevelSystem> levelSystem;
    Ref<SceneObject> cloneIcon, incomeIcon;
    Ref<Label> titleText, informationText;
    Ref<TutorialPanel> tutorialPanel;

    bool UpgradeRewardIsUsable() const;
    void Show();
    void Hide();
    void ClaimButtonClicked();
    void OnLevelWon() { SetRewardUsed(false); }

    /// The levels on offer.
    int GetRewardValue();
    std::vector<int> GetRewardSequence() const;
    void GiveReward();
    void IncreaseClaimedCount();

    /// It has been shown since the last win, so restarting the level does not bring it back.
    bool IsRewardUsed() const;
    void SetRewardUsed(bool value);
    /// How often it has been shown, in all runs of the game.
    int GetUsedCount() const;
    void IncreaseUsedCount();
    int GetCurrentLevel() const { return levelSystem->GetLevelIndex(); }

private:
    void Setup();
    void OnVideoEnded(VTRewardedAdResult result);
    UpgradeType OfferedType() const { return isClone ? UpgradeType::Count : UpgradeType::Income; }

    bool isClone = false;  ///< The offer is ball count, and not income.
};

}  // namespace GameAssets::Scripts::UI
