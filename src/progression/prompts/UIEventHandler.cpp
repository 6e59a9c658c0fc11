#include "progression/prompts/UIEventHandler.h"

#include "engine/storage/Settings.h"
#include "progression/prompts/ForceUpgradeViewer.h"
#include "progression/prompts/TutorialPanel.h"
#include "progression/prompts/UpgradeRewardPanel.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr std::string_view FirstLoginKey = "_first_login";

}  // namespace

void UIEventHandler::Awake() {
    onAwake.Invoke();

    Forward(*onNextLevelLoaded, onLevelLoaded);
    Forward(*onGameStart, onStart);
    Forward(*onGameWon, onWon);
    Forward(*onGameLost, onLost);
    Forward(*onGameRevive, onRevive);
    Forward(*onGameNotRevive, onNotRevive);
    Forward(*onNewSkinAvailable, onSkinAvailable);
    Forward(*onNewSkinNotAvailable, onSkinNotAvailable);
    Forward(*onShopEnabled, onShopPanelEnabled);
    Forward(*onShopDisabled, onShopPanelDisabled);
    Forward(*onVantorInitialized, onVantorInit);

    promptChoice = onUpgradeValuesLoaded->Subscribe(*this, [this] { ChoosePrompt(); });
    onGameStart->Subscribe(*this, [this] { promptChoice.Dispose(); });
}

void UIEventHandler::Start() {
    if (Settings().GetInt(FirstLoginKey) == 0) {
        Settings().SetInt(FirstLoginKey, 1);
        onFirstLogin.Invoke();
    } else {
        onNotFirstLogin.Invoke();
    }
}

void UIEventHandler::Forward(VoidGameEvent& signal, CallbackList<>& calls) {
    signal.Subscribe(*this, [&calls] { calls.Invoke(); });
}

void UIEventHandler::ChoosePrompt() {
    promptChoice.Dispose();
    if (tutorialPanel->UpgradeTutorialIsUsable())
        tutorialPanel->ShowTutorial();
    else if (upgradeRewardPanel->UpgradeRewardIsUsable())
        upgradeRewardPanel->Show();
    else if (forceUpgradeViewer->ForceUpgradeIsUsable())
        forceUpgradeViewer->Show();
    else
        tutorialPanel->ShowInput();
}

}  // namespace GameAssets::Scripts::UI
