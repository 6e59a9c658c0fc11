#pragma once

namespace Cascade {

/// Tells the player that the progress file was damaged, or cannot be written, without getting in their way.
/// It survives scene loads, so add it once.
void AddStorageNotice();

}  // namespace Cascade
