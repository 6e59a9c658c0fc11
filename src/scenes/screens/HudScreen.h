#pragma once

#include "engine/ui/Button.h"
#include "run/RewardDisplays.h"

namespace Cascade {

struct HudScreen {
    SceneObject& sheet;
    Button& shopButton;  ///< It only reports its press; the screen flow binds the rest.
    FloatingTexts& floatingTexts;
    CoinFly& coinFly;
};

/// All that frames a run. Add it after the main camera.
HudScreen AddHudScreen();

}  // namespace Cascade
