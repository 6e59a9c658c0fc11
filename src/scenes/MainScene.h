#pragma once

namespace Cascade {

/// Builds "Game": all that is not a level's own. `withOperatorPanel` adds the creative capture tool, which
/// rewrites chain counts and camera values merely by being awake.
void BuildMainScene(bool withOperatorPanel);

}  // namespace Cascade
