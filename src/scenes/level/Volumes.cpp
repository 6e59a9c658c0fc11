/*
 * Makes each box as a child object with its own collider, then marks it as a trigger, a wall or
 * ground, so that callers can still adjust the collider they get back.
 */
#include "scenes/level/Volumes.h"

#include "run/Layers.h"

namespace Cascade {
namespace {

BoxCollider& AddBox(SceneObject& parent, std::string name, Vec3 center, Vec3 size, Quat rotation) {
    BoxCollider& box = parent.AddChild(std::move(name), center, rotation).Add<BoxCollider>();
    box.size = size;
    return box;
}

}  // namespace

BoxCollider& AddTriggerBox(SceneObject& parent, std::string name, Vec3 center, Vec3 size, Quat rotation) {
    BoxCollider& box = AddBox(parent, std::move(name), center, size, rotation);
    box.isTrigger = true;
    return box;
}

BoxCollider& AddWallBox(SceneObject& parent, Vec3 center, Vec3 size, Quat rotation) {
    BoxCollider& box = AddBox(parent, "Wall", center, size, rotation);
    Layers::MakeWall(box);
    return box;
}

BoxCollider& AddWallAlong(SceneObject& parent, Vec3 from, Vec3 to) {
    constexpr float Above = 12, Below = 4;
    // Flattened, so the wall stands upright on sloping ground. The two points must differ on the
    // ground plan to give a direction.
    const Vec3 along = (to - from).WithY(0);
    const Quat rotation = Quat::LookRotation(along);
    // Half the thickness to the left puts the right-hand face on the line itself.
    const Vec3 center = (from + to) / 2 + rotation * Vec3{-WallThickness / 2, (Above - Below) / 2, 0};
    // The height difference is added so that the wall reaches 12 above the higher point and 4
    // below the lower one.
    const float height = Above + Below + std::abs(to.y - from.y);
    BoxCollider& wall = AddWallBox(parent, center, {WallThickness, height, along.Length()}, rotation);
    wall.isOneSided = true;
    return wall;
}

BoxCollider& AddFloorBox(SceneObject& parent, Vec3 center, Vec3 size, Quat rotation) {
    BoxCollider& box = AddBox(parent, "Floor", center, size, rotation);
    box.isGround = true;
    return box;
}

}  // namespace Cascade
