#pragma once

#include "progression/endings/SkinRewardPanel.h"

namespace Cascade {

struct SkinRewardScreen {
    SkinRewardPanel& panel;
    SceneObject& content;
};

SkinRewardScreen AddSkinRewardScreen();

}  // namespace Cascade
