#pragma once

#include "progression/endings/RevivePanel.h"

namespace Cascade {

struct ReviveScreen {
    RevivePanel& panel;
    SceneObject& content;
};

ReviveScreen AddReviveScreen();

}  // namespace Cascade
