#include "scenes/main/Endings.h"

#include "engine/ui/CanvasGroup.h"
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

/// The first screen fades in over the run; those that follow it simply take its place.
CanvasGroup& AddFade(UIEventHandler& flow) {
    constexpr float Seconds = 0.3f, FirstAlpha = 0.05f;  // Not 0, which would let touches through.
    auto& group = SceneObject::Create("Endings").Add<CanvasGroup>();
    for (CallbackList<>* end : {&flow.onWon, &flow.onLost})
        end->Add(group, [&group] {
            group.alpha = FirstAlpha;
            Tweens::Value(group, FirstAlpha, 1, Seconds, [&group](float alpha) { group.alpha = alpha; });
        });
    return group;
}

void AddWinningScreens(UIEventHandler& flow, Transform& parent) {
    SuccessPanel& success = AddSuccessScreen();
    const SkinRewardScreen skinReward = AddSkinRewardScreen();
    success.transform.SetParent(&parent);
    skinReward.panel.transform.SetParent(&parent);

    flow.onLevelLoaded.Add(success, &SuccessPanel::Init);
    flow.onLevelLoaded.Add(skinReward.panel, &SkinRewardPanel::Init);

    Switch(flow.onSkinAvailable, skinReward.content, true);
    flow.onSkinAvailable.Add(skinReward.panel, &SkinRewardPanel::Show);
    Switch(flow.onSkinNotAvailable, skinReward.content, false);
    flow.onSkinNotAvailable.Add(success, &SuccessPanel::Show);

    // Here the player is at their happiest, and no start-of-level prompt is in the way.
    success.completeContent->Add<OnEnableRaiser>().onHappened.Add(AddRateScreen(), &RatePopup::Show);
}

void AddLosingScreens(UIEventHandler& flow, Transform& parent) {
    const ReviveScreen revive = AddReviveScreen();
    const FailScreen fail = AddFailScreen();
    revive.panel.transform.SetParent(&parent);
    fail.panel.transform.SetParent(&parent);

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
    Transform& fading = AddFade(flow).transform;
    AddWinningScreens(flow, fading);
    AddLosingScreens(flow, fading);
}

}  // namespace Cascade
