#pragma once

#include "framework/events/GameEvents.h"
#include "framework/levels/LevelSystem.h"
#include "framework/upgrades/UpgradeConfigs.h"

namespace GameAssets::Scripts::UI {

class TutorialPanel;
class UpgradePanel;

/// Pushes a player who has gone some levels without an upgrade toward one: it dims the screen, points at a
/// button, and locks the others until that one is pressed.
class ForceUpgradeViewer : public Component {
public:
    Ref<UpgradeConfigs> upgradeConfigs;
    Ref<LevelSystem> levelSystem;
    Ref<UpgradePanel> upgradePanel;
    Ref<TutorialPanel> tutorialPanel;
    Ref<SceneObject> background;
    Ref<SceneObject> countHandIcon, incomeHandIcon, directionHandIcon;  ///< For three buttons,
    Ref<SceneObject> oldCountHandIcon, oldIncomeHandIcon;               ///< and for two.
    Ref<VoidGameEvent> onGameStart;

    bool ForceUpgradeIsUsable() const;
    /// Forces one of the upgrades that the player can afford, and counts toward the limits.
    void Show();
    /// These count toward no limit, and grant the price to a player who is short.
    void ShowCount() { Force(UpgradeType::Count); }
    void ShowIncome() { Force(UpgradeType::Income); }
    void ShowDirection() { Force(UpgradeType::Direction); }
    /// Takes away the backdrop and the hand, but unlocks nothing.
    void Hide();
    /// Ends the prompt, whichever button it forced.
    void OnClickedUpgradeButton();
    void OnClickedCountUpgradeButton() { OnClickedUpgradeButton(); }
    void OnClickedIncomeUpgradeButton() { OnClickedUpgradeButton(); }
    void OnClickedDirectionUpgradeButton();

    int GetCurrentLevel() const { return levelSystem->GetLevelIndex(); }
    int GetLastUpgradePurchasedLevel() const;
    void UpdateLastUpgradePurchasedLevel();
    /// How often it has been shown, in all runs of the game.
    int GetUsedCount() const;
    void IncreaseUsedCount();

private:
    void Awake() override;
    std::vector<UpgradeType> Affordable() const;
    void Force(UpgradeType forced);
    SceneObject& HandOf(UpgradeType type) const;

    Subscription forcedClick;
};

}  // namespace GameAssets::Scripts::UI
