#pragma once

#include "progression/endings/RatePopup.h"

namespace Cascade {

RatePopup& AddRateScreen();

}  // namespace Cascade
