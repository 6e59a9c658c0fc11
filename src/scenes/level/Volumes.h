// The invisible boxes that levels are made of. Each is a new child of `parent`, centred on a local position.
#pragma once

#include "engine/physics/Collider.h"
#include "framework/Prelude.h"

namespace Cascade {

/// Thinner walls let a pressing crowd squeeze through.
inline constexpr float WallThickness = 8;

BoxCollider& AddTriggerBox(SceneObject& parent, std::string name, Vec3 center, Vec3 size, Quat rotation = {});
/// Balls and the aim line bounce off it as off a rail.
BoxCollider& AddWallBox(SceneObject& parent, Vec3 center, Vec3 size, Quat rotation = {});
/// A tall, thick wall whose face runs between two points of the ground, and looks to the right of that way.
BoxCollider& AddWallAlong(SceneObject& parent, Vec3 from, Vec3 to);
/// Free balls and debris land on it.
BoxCollider& AddFloorBox(SceneObject& parent, Vec3 center, Vec3 size, Quat rotation = {});

}  // namespace Cascade
