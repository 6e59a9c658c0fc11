#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Button;
}

namespace GameAssets::Scripts::UI {
class UIEventHandler;
}

namespace Cascade {

/// Adds the shop, which `opener` opens. It must come before the screens that offer a skin: it grants the
/// starting one as a level loads, which they would otherwise take for the next reward.
void AddShopScreen(UIEventHandler& events, Button& opener);

}  // namespace Cascade
