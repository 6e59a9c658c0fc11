/*
 * Shows or hides the input hint and runs an upgrade tutorial that is due a single time. Awake
 * chooses which hint object is used, so it must have run before anyone calls ShowInput or
 * HideInput.
 */
#include "progression/prompts/TutorialPanel.h"

#include "framework/save/Preferences.h"
#include "progression/prompts/ForceUpgradeViewer.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr Keyword<int> TutorialShown{"upgrade_tutorial", 0};
constexpr int TutorialLevel = 2;

}  // namespace

void TutorialPanel::Awake() {
    inputContent = RemoteValues::DirectionUpgradeIsEnabled() ? newInputContent : oldInputContent;
    onGameStart->Subscribe(*this, [this] { HideInput(); });
}

bool TutorialPanel::UpgradeTutorialIsUsable() const {
    return levelSystem->GetLevelIndex() == TutorialLevel && Preferences::GetInt(TutorialShown) == 0;
}

void TutorialPanel::ShowTutorial() {
    // Saved as the tutorial opens, so a player who quits halfway does not get it again.
    Preferences::SetInt(TutorialShown.key, 1);
    Find<ForceUpgradeViewer>()->ShowCount();
}

}  // namespace GameAssets::Scripts::UI
