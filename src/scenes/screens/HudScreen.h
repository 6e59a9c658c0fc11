#pragma once

#include "engine/ui/Button.h"
#include "run/RewardDisplays.h"

namespace Cascade {

struct HudScreen {
    SceneObject& sheet;
    Button& shopButton;  ///< It reports its press, and goes when the run starts; the shop binds the rest.
    FloatingTexts& floatingTexts;
    CoinFly& coinFly;
};

/// All that frames a run. Add it after the main camera.
HudScreen AddHudScreen();

}  // namespace Cascade
