#pragma once

#include "framework/events/GameEvents.h"

namespace GameAssets::Scripts::UI {

class ForceUpgradeViewer;
class TutorialPanel;
class UpgradeRewardPanel;

/// The hub between the game's signals and its screens: each signal runs a list of calls that the scene has
/// bound. It also chooses the one prompt with which a level opens.
class UIEventHandler : public Component {
public:
    Ref<ForceUpgradeViewer> forceUpgradeViewer;
    Ref<UpgradeRewardPanel> upgradeRewardPanel;
    Ref<TutorialPanel> tutorialPanel;

    Ref<VoidGameEvent> onNextLevelLoaded, onGameStart, onGameWon, onGameLost, onGameRevive, onGameNotRevive,
        onNewSkinAvailable, onNewSkinNotAvailable, onShopEnabled, onShopDisabled, onVantorInitialized,
        onUpgradeValuesLoaded;

    CallbackList<> onAwake;
    CallbackList<> onFirstLogin;     ///< At the first start of the main scene that there ever is,
    CallbackList<> onNotFirstLogin;  ///< and at every later one.
    CallbackList<> onLevelLoaded, onStart, onWon, onLost, onRevive, onNotRevive, onSkinAvailable,
        onSkinNotAvailable, onShopPanelEnabled, onShopPanelDisabled, onVantorInit;

private:
    void Awake() override;
    void Start() override;
    void Forward(VoidGameEvent& signal, CallbackList<>& calls);
    void ChoosePrompt();

    /// Ends with the choice or the start of the run, as the ads can report ready twice, and late.
    Subscription promptChoice;
};

}  // namespace GameAssets::Scripts::UI
