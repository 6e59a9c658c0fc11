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
    MakeWall(box);
    return box;
}

BoxCollider& AddFloorBox(SceneObject& parent, Vec3 center, Vec3 size, Quat rotation) {
    BoxCollider& box = AddBox(parent, "Floor", center, size, rotation);
    MakeFloor(box);
    return box;
}

void MakeWall(Collider& collider) {
    collider.object.SetLayer(Layer::Named(Layers::Wall));
    // A true mirror, so that the ball goes where the aim line says.
    collider.friction = 0;
    collider.bounce = 1;
}

void MakeFloor(Collider& collider) {
    collider.object.SetLayer(Layer::Named(Layers::Floor));
    collider.isGround = true;
}

}  // namespace Cascade
