#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::InGame {
class Finish;
class MoneyClaimTrigger;
}  // namespace GameAssets::Scripts::InGame

namespace Cascade {

/// The round basin that the finish's lane pours into, with both of its sceneries and the camera's view of it.
void AddBasin(Finish& finish);

/// A claim that takes each ball the moment it is paid for, so that none can come back in and be paid twice.
MoneyClaimTrigger& AddClaimTrigger(SceneObject& parent, Vec3 center, Vec3 size);

}  // namespace Cascade
