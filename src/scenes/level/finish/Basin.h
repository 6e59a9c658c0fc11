#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::InGame {
class Finish;
}

namespace Cascade {

/// The round basin that the finish's lane pours into, with both of its sceneries and the camera's view of it.
void AddBasin(Finish& finish);

}  // namespace Cascade
