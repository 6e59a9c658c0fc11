#pragma once

#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

namespace Engine {

class PhysicsTest : public WorldTest {
protected:
    /// A ball 1 across that bounces in full, held at its height.
    static RigidBody& AddBall(Vec3 position, Vec3 velocity = {}, Freeze frozen = Freeze::Height) {
        SceneObject& object = SceneObject::Create("ball");
        object.transform.SetPosition(position);
        object.Add<SphereCollider>().bounce = 1;
        auto& body = object.Add<RigidBody>();
        body.SetFrozen(frozen);
        body.SetVelocity(velocity);
        return body;
    }

    static BoxCollider& AddBox(Vec3 position, Vec3 size, Quat rotation = {}, bool isTrigger = false) {
        const WakeBarrier barrier;
        SceneObject& object = SceneObject::Create("box");
        object.transform.SetPose(position, rotation);
        auto& box = object.Add<BoxCollider>();
        box.size = size;
        box.bounce = 1;
        box.isTrigger = isTrigger;
        return box;
    }

    static BoxCollider& AddTrigger(Vec3 position, Vec3 size) { return AddBox(position, size, {}, true); }

    /// Its top is at height 0.
    static BoxCollider& AddGround() {
        BoxCollider& ground = AddBox({0, -4, 0}, {200, 8, 200});
        ground.isGround = true;
        ground.bounce = -1;
        return ground;
    }

    /// A wall of short boxes whose face starts at the origin, runs along +z and looks toward -x.
    static void AddWall(int boxes, float degreesPerBox = 0) {
        constexpr Vec3 Size{8, 4, 2};
        Vec3 corner;
        for (int i = 0; i < boxes; ++i) {
            const Quat turn = Quat::Yaw(degreesPerBox * i);
            AddBox(corner + turn * (Size.WithY(0) / 2), Size, turn);
            corner += turn * Vec3::Forward * Size.z;
        }
    }

    static Collider& ColliderOf(RigidBody& body) { return body.object.Get<Collider>(); }
};

}  // namespace Engine
