#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::InGame {
class Finish;
}

namespace Cascade {

/// The round basin that the finish's lane pours into, with both of its sceneries and the camera's view of it.
void AddBasin(Finish& finish);

/// A claim that pays for each ball once, as soon as it enters, and takes it away a moment later.
void AddClaimTrigger(SceneObject& parent, Vec3 center, Vec3 size);

}  // namespace Cascade
