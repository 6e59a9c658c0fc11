#include "scenes/main/Endings.h"

#include "framework/events/LifecycleRaisers.h"
#include "scenes/screens/FailScreen.h"
#include "scenes/screens/RateScreen.h"
#include "scenes/screens/ReviveScreen.h"
#include "scenes/screens/SkinRewardScreen.h"
#include "scenes/screens/SuccessScreen.h"

namespace Cascade {
namespace {

void Switch(CallbackList<>& moment, SceneObject& content, bool active) {
    moment.Add(content, [&content, active] { content.SetActive(active); });
}

void AddWinningScreens(UIEventHandler& flow) {
    SuccessPanel& success = AddSuccessScreen();
    const SkinRewardScreen skinReward = AddSkinRewardScreen();
    flow.onLevelLoaded.Add(success, &SuccessPanel::Init);
    flow.onLevelLoaded.Add(skinReward.panel, &SkinRewardPanel::Init);

    Switch(flow.onSkinAvailable, skinReward.content, true);
    flow.onSkinAvailable.Add(skinReward.panel, &SkinRewardPanel::Show);
    Switch(flow.onSkinNotAvailable, skinReward.content, false);
    flow.onSkinNotAvailable.Add(success, &SuccessPanel::Show);

    // Here the player is at their happiest, and no start-of-level prompt is in the way.
    success.completeContent->Add<OnEnableRaiser>().onHappened.Add(AddRateScreen(), &RatePopup::Show);
}

void AddLosingScreens(UIEventHandler& flow) {
    const ReviveScreen revive = AddReviveScreen();
    const FailScreen fail = AddFailScreen();

    // The content comes first, as `Show` may decline at once, which hides it again.
    Switch(flow.onLost, revive.content, true);
    flow.onLost.Add(revive.panel, &RevivePanel::Show);
    Switch(flow.onRevive, revive.content, false);
    Switch(flow.onNotRevive, revive.content, false);
    Switch(flow.onNotRevive, fail.content, true);
    flow.onNotRevive.Add(fail.panel, &FailPanel::Show);
}

}  // namespace

void AddEndings(UIEventHandler& flow) {
    AddWinningScreens(flow);
    AddLosingScreens(flow);
}

}  // namespace Cascade
