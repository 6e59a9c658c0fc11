#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::Level {

/// Where one ball stands when the level begins. The one nearest the road's start is the player's.
class SpawnPoint : public Component {};

}  // namespace GameAssets::Scripts::Level
