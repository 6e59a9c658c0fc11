#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts {

/// A mark for authoring tools; the game ignores it.
class GenerateSpawnPoint : public Component {};

}  // namespace GameAssets::Scripts
