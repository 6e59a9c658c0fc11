#pragma once

#include "engine/path/RoadPath.h"
#include "framework/Prelude.h"

namespace GameAssets::Scripts::Level {

/// What all roads have in common.
class RoadConfigs : public Asset {
public:
    EndRule endOfPathInstruction = EndRule::Stop;  ///< For the road marker and the follow rig.
};

}  // namespace GameAssets::Scripts::Level
