#pragma once

#include "engine/data/Json.h"
#include "framework/feedback/CameraFeedback.h"
#include "framework/game/GameConfigs.h"

namespace Cascade {

/// Reads tuning.json. A value that it leaves out stays as it is.
void LoadTuning(const Json& file, GameConfigs& configs, CameraFeedback& cameraFeedback);

}  // namespace Cascade
