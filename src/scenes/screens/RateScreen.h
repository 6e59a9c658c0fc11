#pragma once

#include "progression/endings/RatePopup.h"

namespace Cascade {

/// The popup that asks for stars.
RatePopup& AddRateScreen();

}  // namespace Cascade
