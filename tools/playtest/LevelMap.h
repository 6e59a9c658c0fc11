#pragma once

#include "engine/render/Image.h"
#include "framework/Prelude.h"

namespace Cascade {

/// The loaded level from above, as it stands now: with its triggers, its path, the distances of its file and
/// every component's authoring marks. Throws `UserError` while there is no level.
Image DrawLevelMap();

}  // namespace Cascade
