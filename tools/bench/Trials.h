// What the benchmark measures; docs/performance.md explains every figure. The two sides of a ratio take
// turns, so that whatever else the machine is doing weighs on both alike.
#pragma once

#include "bench/Arena.h"

namespace Cascade {

/// By name, in the order in which they are to be printed.
using Figures = std::vector<std::pair<std::string, double>>;

/// A whole undrawn frame against a bare step, for a rolling crowd of three sizes.
Figures MeasureCrowd(Arena& arena);
/// Likewise for a pile at a chain wall.
Figures MeasurePile(Arena& arena);
/// Drawing a crowd, whole drawn frames, and restarts. Unless `picture` is empty, it saves the crowd there.
Figures MeasureDrawing(Arena& arena, const std::filesystem::path& picture);

}  // namespace Cascade
