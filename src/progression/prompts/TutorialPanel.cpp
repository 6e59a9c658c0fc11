#include "progression/prompts/TutorialPanel.h"

#include "engine/storage/Settings.h"
#include "progression/prompts/ForceUpgradeViewer.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr std::string_view TutorialKey = "upgrade_tutorial";
constexpr int TutorialLevel = 2;

}  // namespace

void TutorialPanel::Awake() {
    inputContent = RemoteValues::DirectionUpgradeIsEnabled() ? newInputContent : oldInputContent;
    onGameStart->Subscribe(*this, [this] { HideInput(); });
}

bool TutorialPanel::UpgradeTutorialIsUsable() const {
    return levelSystem->GetLevelIndex() == TutorialLevel && Settings().GetInt(TutorialKey) == 0;
}

void TutorialPanel::ShowTutorial() {
    Settings().SetInt(TutorialKey, 1);
    Find<ForceUpgradeViewer>()->ShowCount();
}

}  // namespace GameAssets::Scripts::UI
