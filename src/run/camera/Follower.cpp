/*
 * Two modes share one per-frame callback slot, `disposable`, so starting one ends the other, and
 * `Dispose` leaves the rig where it stands. Both modes write the rig's own transform, while the
 * tuned offsets go on `cameraRoot`, so the two never mix. `Init` has to run before any movement
 * along the road, because it looks up the `road` that `MoveByDistance` reads.
 */
#include "run/camera/Follower.h"

#include "engine/path/RoadPathHandler.h"
#include "framework/events/GameEvents.h"
#include "framework/game/GameConfigs.h"
#include "run/balls/BallContainer.h"
#include "run/road/RoadConfigs.h"
#include "run/road/RoadHandler.h"

namespace GameAssets::Scripts::InGame {
namespace {

constexpr float CatchUpRate = 6;  ///< Per second.

}  // namespace

void Follower::Awake() {
    onTriggerEnded->Subscribe(*this, [this] { Dispose(); });
    onGameNotRevived->Subscribe(*this, [this] { Dispose(); });
    onTriggerFinish->Subscribe(*this, [this] { isFinished = true; });
}

void Follower::Init() {
    // With the rig as its own target, the first move blends from where the rig stands, before any
    // ball is known. `target` and `road` must both be set before the call below.
    target = transform;
    road = Find<RoadPathHandler>();
    MoveByDistance(Find<RoadHandler>()->DistanceTravelled());
    // Overrides the road heading that `MoveByDistance` has just set.
    transform.SetRotation({});
}

void Follower::MovePlayer() {
    ResetCameraTarget();
    disposable.Replace(EveryFrame([this] { FollowPlayer(); }));
}

void Follower::MovePath() {
    ResetCameraTarget();
    UpdateCameraOffsets();
    disposable.Replace(EveryFrame([this] { FollowPath(); }));
}

void Follower::FollowPlayer() {
    const Vec3 ball = container->GetPlayerBall()->transform.Position();
    transform.SetPosition(ball);
    // World rotation, from the pull point through the ball. It stays on `cameraTarget` until
    // `ResetCameraTarget` clears it at the next change of mode.
    cameraTarget->SetRotation(Quat::LookRotation((ball - indicator->Position()).Normalized()));
    UpdateCameraOffsets();
}

void Follower::FollowPath() {
    // With no ball to follow, the rig holds its last pose.
    if (const Ref<Ball> farthest = container->GetFarthestBall()) {
        target = farthest->transform;
        MoveByDistance(farthest->GetDistanceTravel());
    }
}

void Follower::MoveByDistance(float roadDistance) {
    distance = roadDistance;
    const float centering = isFinished ? 1 : configs->CameraCenterLerp();
    // With a centring of 0.25, a ball 2 units off the centre line gives a goal 1.5 units off it.
    // After the finish is triggered the goal is the road's own point, wherever the ball is.
    center = Lerp(target ? target->Position() : center, GetPointAtDistance(), centering);

    Vec3 heading = road->path.RotationAt(distance, roadConfigs->endOfPathInstruction).EulerAngles();
    // The rig follows the road's turns and slopes but never banks with it.
    heading.z = 0;
    // At 60 frames a second the blend is 6 / 60 = 0.1 per call. Only the position is eased; the
    // heading is taken at once.
    transform.SetPose(Slerp(transform.Position(), center, CatchUpRate * Time::Delta()), Quat::Euler(heading));
    UpdateCameraOffsets();
}

void Follower::UpdateCameraOffsets() {
    cameraRoot->SetLocalPosition(configs->CameraPositionOffset());
    cameraRoot->SetLocalRotation(Quat::Euler(configs->CameraRotationOffset()));
}

Vec3 Follower::GetPointAtDistance() const {
    return road->path.PointAt(distance, roadConfigs->endOfPathInstruction);
}

void Follower::ResetCameraTarget() {
    cameraTarget->SetLocalPosition({});
    cameraTarget->SetLocalRotation({});
}

}  // namespace GameAssets::Scripts::InGame
