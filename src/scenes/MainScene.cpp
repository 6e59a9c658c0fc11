#include "scenes/MainScene.h"

#include "scenes/main/Framework.h"
#include "scenes/main/Run.h"
#include "scenes/main/ScreenFlow.h"
#include "scenes/main/Services.h"
#include "scenes/main/Sound.h"
#include "scenes/main/UiCamera.h"
#include "scenes/screens/HudScreen.h"
#include "scenes/screens/OperatorScreen.h"

namespace Cascade {

// Components wake, and so hear each signal, in the order in which they are added here.
void BuildMainScene(bool withOperatorPanel) {
    if (withOperatorPanel)
        ApplyOperatorTuning();

    // The services come first, so that the ad handler is there for every screen.
    AddServices();

    // The framework and the run.
    PoolingSystem& pool = AddFramework();
    GameStatusHandler& status = AddRun(pool);
    AddSound();

    // The screens, and what opens them.
    AddUiCamera();
    const HudScreen hud = AddHudScreen();
    status.floatingTexts = hud.floatingTexts;
    status.coinFly = hud.coinFly;
    AddScreenFlow(hud.shopButton);

    if (withOperatorPanel)
        AddOperatorScreen(hud.sheet);
}

}  // namespace Cascade
