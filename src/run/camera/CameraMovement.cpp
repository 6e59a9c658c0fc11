/*
 * Steers toward a rest point computed in the target's own space, so the view swings round as the
 * target turns. Swapping the target is enough to send the camera elsewhere, since Update works
 * only from the current one.
 */
#include "run/camera/CameraMovement.h"

#include "framework/events/GameEvents.h"
#include "framework/game/GameConfigs.h"
#include "run/camera/Follower.h"
#include "run/finish/Finish.h"

namespace GameAssets::Scripts::InGame {
namespace {

constexpr float FinishSpeed = 0.5f;

}  // namespace

void CameraMovement::Awake() {
    FindRequiredProperties();
    FastFocusToTarget();
    onShopEnabled->Subscribe(*this, [this] { FastFocusToTarget(); });
    onShopDisabled->Subscribe(*this, [this] { FastFocusToTarget(); });
    onFinishEnded->Subscribe(*this, [this] {
        // Halves the easing of position only; Update does not apply it to rotation.
        speed = FinishSpeed;
        target = Find<Finish>()->CameraPoint();
    });
}

void CameraMovement::FindRequiredProperties() {
    speed = 1;
    target = Find<Follower>()->CameraTarget();
}

void CameraMovement::FastFocusToTarget() {
    transform.SetPosition(RestPosition());
    transform.LookAt(target->Position(), target->Up());
}

void CameraMovement::Update() {
    const float seconds = Time::Delta();
    // Covers a fraction of the remaining gap: damping 5, speed 0.5 and 0.02 seconds give 5 percent
    // this frame.
    const Vec3 position =
        Lerp(transform.Position(), RestPosition(), seconds * configs->CameraDamping() * speed);
    const Quat look = Quat::LookRotation(target->Position() - position, target->Up());
    transform.SetPose(position,
                      Slerp(transform.Rotation(), look, seconds * configs->CameraRotationDamping()));
}

Vec3 CameraMovement::RestPosition() const {
    return target->ToWorld({0, configs->CameraHeight(), -configs->CameraDistance()});
}

}  // namespace GameAssets::Scripts::InGame
