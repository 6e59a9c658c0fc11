/*
 * Passes game signals on to callback lists, tells the first start from later ones, and picks what
 * a level opens with. The choice waits until the upgrade values are loaded and lapses if the game
 * starts sooner. Tutorial, reward offer and forced upgrade are tried in that order, with the plain
 * input hint as the last resort.
 */
#include "progression/prompts/UIEventHandler.h"

#include "framework/save/Preferences.h"
#include "progression/prompts/ForceUpgradeViewer.h"
#include "progression/prompts/TutorialPanel.h"
#include "progression/prompts/UpgradeRewardPanel.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr Keyword<int> HasLoggedIn{"_first_login", 0};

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
    if (Preferences::GetInt(HasLoggedIn) == 0) {
        // Saved before the calls run, so the next start counts as a later one whatever they do.
        Preferences::SetInt(HasLoggedIn.key, 1);
        onFirstLogin.Invoke();
    } else {
        onNotFirstLogin.Invoke();
    }
}

void UIEventHandler::Forward(VoidGameEvent& signal, CallbackList<>& calls) {
    // Holds the list by reference, so it must live as long as the subscription, as this
    // component's own members do.
    signal.Subscribe(*this, [&calls] { calls.Invoke(); });
}

void UIEventHandler::ChoosePrompt() {
    promptChoice.Dispose();
    // The checks only read. Counts and flags are written in the Show methods, so a prompt that is
    // passed over uses up none of its limit.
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
