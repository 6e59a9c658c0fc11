#pragma once

#include "scenes/level/LevelPlan.h"

namespace Cascade {

/// The least distance between the centres of two waiting balls.
inline constexpr float CloneSpacing = 1.5f;
/// How far along the road a throw is sure to get, with a bounce or two on the way.
inline constexpr float ThrowReach = 40;

/// The rules that concern more than one entry: those that keep a level fair and winnable. Refuses the entry
/// of `file` that breaks one.
void CheckLevel(const LevelPlan& level, const Json& file);

}  // namespace Cascade
