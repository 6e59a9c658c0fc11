/*
 * Moves and turns a detached model by hand, so that the ball's tumbling does not reach it.
 */
#include "run/balls/CustomBall.h"

#include "engine/physics/RigidBody.h"

namespace GameAssets::Scripts::InGame {

void CustomBall::UpdateCostumeMove(Quat direction) {
    if (skin->Parent())
        skin->SetParent(nullptr);
    skin->SetPosition(transform.Position() + skinPositionOffset);

    const float speed = GetSpeed();
    if (Type() == BallType::Clone)
        skin->SetRotation(Quat::Euler(direction.EulerAngles() + skinRotationOffset));
    else if (speed > MinSteeringSpeed)
        skin->SetRotation(Quat::LookRotation(body->Velocity()));

    // Speed 5, rotateSpeed 10 and a 0.02 second step turn it by 1 degree.
    rotatiableChild->Rotate(Vec3::Right, speed * rotateSpeed * Time::Delta());
}

void CustomBall::OnRemoved(bool) {
    if (!skin)
        return;
    skin->SetParent(&transform);
    skin->SetLocalPosition(skinPositionOffset);
}

}  // namespace GameAssets::Scripts::InGame
