#pragma once

#include "framework/events/GameEvents.h"
#include "framework/levels/LevelSystem.h"

namespace GameAssets::Scripts::UI {

/// Teaches the game: the hint of how to throw, and once, on the second level, how to upgrade.
class TutorialPanel : public Component {
public:
    Ref<LevelSystem> levelSystem;
    Ref<SceneObject> oldInputContent;  ///< The hint that goes with two upgrade buttons,
    Ref<SceneObject> newInputContent;  ///< and with three.
    Ref<VoidGameEvent> onGameStart;

    bool UpgradeTutorialIsUsable() const;
    /// Forces the ball-count upgrade, affordable or not.
    void ShowTutorial();

    void ShowInput() { inputContent->SetActive(true); }
    void HideInput() { inputContent->SetActive(false); }

private:
    void Awake() override;

    Ref<SceneObject> inputContent;
};

}  // namespace GameAssets::Scripts::UI
