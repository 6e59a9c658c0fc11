#pragma once

#include "progression/endings/FailPanel.h"

namespace Cascade {

struct FailScreen {
    FailPanel& panel;
    SceneObject& content;
};

FailScreen AddFailScreen();

}  // namespace Cascade
