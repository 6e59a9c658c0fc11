/*
 * Builds the screens around a level and ties them to one hub. `AddHub` links the hub to the shared
 * game events, and the other functions add panels to its callback lists, so that loading,
 * starting, winning, losing and opening the shop show or hide the right ones. The order of the
 * calls matters, as several screens listen to the same list. The endings share a parent, whose
 * alpha fades in whichever of them comes first.
 */
#include "scenes/main/ScreenFlow.h"

#include "progression/prompts/UIEventHandler.h"
#include "scenes/SharedAssets.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/FailScreen.h"
#include "scenes/screens/InputHintScreen.h"
#include "scenes/screens/RateScreen.h"
#include "scenes/screens/ReviveScreen.h"
#include "scenes/screens/ShopScreen.h"
#include "scenes/screens/SkinRewardScreen.h"
#include "scenes/screens/SuccessScreen.h"
#include "scenes/screens/UpgradeRewardScreen.h"
#include "scenes/screens/UpgradeScreen.h"

namespace Cascade {
namespace {

// Only links the events; no screen is attached yet. Every later step needs the returned hub, so
// this comes first.
UIEventHandler& AddHub() {
    const SharedAssets& shared = Shared();
    auto& flow = SceneObject::Create("UIEventHandler").Add<UIEventHandler>();
    flow.onNextLevelLoaded = shared.onNextLevelLoaded;
    flow.onGameStart = shared.onGameStarted;
    flow.onGameWon = shared.onGameWon;
    flow.onGameLost = shared.onGameLost;
    flow.onGameRevive = shared.onGameRevive;
    flow.onGameNotRevive = shared.onGameNotRevived;
    flow.onNewSkinAvailable = shared.onNewSkinAvailable;
    flow.onNewSkinNotAvailable = shared.onNewSkinNotAvailable;
    flow.onShopEnabled = shared.onShopEnabled;
    flow.onShopDisabled = shared.onShopDisabled;
    flow.onVantorInitialized = shared.onVantorInitialized;
    flow.onUpgradeValuesLoaded = shared.onUpgradeValuesLoaded;
    return flow;
}

// The tutorial is made first, because both upgrade screens take it. The hub also gets direct
// references to the tutorial, the forced upgrade viewer and the reward, beside what is bound to
// its lists.
void AddUpgradesAndPrompts(UIEventHandler& flow) {
    TutorialPanel& tutorial = AddInputHintScreen();
    const auto upgrades = AddUpgradeScreen(tutorial);
    UpgradeRewardPanel& reward = AddUpgradeRewardScreen(tutorial);
    flow.tutorialPanel = tutorial;
    flow.forceUpgradeViewer = upgrades.panel.forceUpgradeViewer;
    flow.upgradeRewardPanel = reward;

    Kit::HideOn(flow.onStart, upgrades.content);
    flow.onWon.Add(reward, &UpgradeRewardPanel::OnLevelWon);
}

void AddShop(UIEventHandler& flow, Button& opener) {
    const auto shop = AddShopScreen();
    flow.onLevelLoaded.Add(shop.panel, &ShopPanel::Init);

    // Raises the shared event and does not show the shop itself. The hub passes it on to the lines
    // below, and the run's state and camera, linked to the same event, hear of it too.
    opener.onClick.Add(shop.panel, [] { Shared().onShopEnabled->Raise(); });
    Kit::HideOn(flow.onStart, opener.object);
    // The content is switched on before `Show` runs on the panel.
    Kit::ShowOn(flow.onShopPanelEnabled, shop.content);
    flow.onShopPanelEnabled.Add(shop.panel, &ShopPanel::Show);
    Kit::HideOn(flow.onShopPanelDisabled, shop.content);
}

/// The parent of the endings. The first fades in over the run; those that follow it simply take its place.
Transform& AddFade(UIEventHandler& flow) {
    constexpr float FadeSeconds = 0.3f, FirstAlpha = 0.05f;  // Not 0, which would let touches through.
    auto& group = SceneObject::Create("Endings").Add<CanvasGroup>();
    // A level may end either way, so winning and losing both start the same fade.
    for (CallbackList<>* end : {&flow.onWon, &flow.onLost})
        end->Add(group, [&group] {
            // Set at once, since the group still has the full alpha of the previous ending, which
            // would otherwise flash up before the fade.
            group.alpha = FirstAlpha;
            Tweens::Value(group, FirstAlpha, 1, FadeSeconds, [&group](float alpha) { group.alpha = alpha; });
        });
    return group.transform;
}

// After a win one of two paths is taken. With a skin available, the reward's content is switched
// on and its panel shown; without one, that content is hidden and the success panel follows. Both
// panels are made ready at each level load.
void AddWinningScreens(UIEventHandler& flow, Transform& fade) {
    SuccessPanel& success = AddSuccessScreen();
    const auto skinReward = AddSkinRewardScreen();
    // Only what lies below the fading parent takes part in its fade, so both panels are moved
    // there.
    success.transform.SetParent(&fade);
    skinReward.panel.transform.SetParent(&fade);

    flow.onLevelLoaded.Add(success, &SuccessPanel::Init);
    flow.onLevelLoaded.Add(skinReward.panel, &SkinRewardPanel::Init);

    Kit::ShowOn(flow.onSkinAvailable, skinReward.content);
    flow.onSkinAvailable.Add(skinReward.panel, &SkinRewardPanel::Show);
    Kit::HideOn(flow.onSkinNotAvailable, skinReward.content);
    flow.onSkinNotAvailable.Add(success, &SuccessPanel::Show);

    // Here the player is at their happiest, and no start-of-level prompt is in the way.
    Kit::OnShown(*success.completeContent).Add(AddRateScreen(), &RatePopup::Show);
}

// A loss first offers a revive. Accepting hides the offer and ends the matter; declining hides it
// and brings up the fail screen. Both answers therefore need their own line to hide the revive
// content.
void AddLosingScreens(UIEventHandler& flow, Transform& fade) {
    const auto revive = AddReviveScreen();
    const auto fail = AddFailScreen();
    revive.panel.transform.SetParent(&fade);
    fail.panel.transform.SetParent(&fade);

    // The content comes first, as `Show` may decline at once, which hides it again.
    Kit::ShowOn(flow.onLost, revive.content);
    flow.onLost.Add(revive.panel, &RevivePanel::Show);
    Kit::HideOn(flow.onRevive, revive.content);
    Kit::HideOn(flow.onNotRevive, revive.content);
    // The fail screen appears only here, never on the loss itself, so a `Show` that declines must
    // lead to `onNotRevive` for the player to see it.
    Kit::ShowOn(flow.onNotRevive, fail.content);
    flow.onNotRevive.Add(fail.panel, &FailPanel::Show);
}

}  // namespace

void AddScreenFlow(Button& shopButton) {
    UIEventHandler& flow = AddHub();
    AddUpgradesAndPrompts(flow);

    // The shop grants the starting skin as a level loads. Were the winning screens to look first, they would
    // take that for the next reward.
    AddShop(flow, shopButton);
    // Made before the screens it will hold. Its listeners are thereby also added to the winning
    // and losing lists ahead of theirs.
    Transform& fade = AddFade(flow);
    AddWinningScreens(flow, fade);
    AddLosingScreens(flow, fade);
}

}  // namespace Cascade
