// Start-up is timed in a fresh process, so that loading the libraries and the graphics driver counts too.
#pragma once

#include "bench/Trials.h"

namespace Cascade {

/// Starts this program again, a few times, with `arguments` that must lead it to `ReportLaunch`.
Figures MeasureLaunch(const std::vector<std::string>& arguments);

/// Starts the game, and prints a line when the first picture is drawn and another with the first level's.
void ReportLaunch(const GameOptions& options);

}  // namespace Cascade
