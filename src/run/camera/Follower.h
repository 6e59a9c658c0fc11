// The rig that the camera chases. While the player aims it sits on the ball and looks along the aim; after a
// throw it glides down the road with the farthest ball. A set piece stops it with `Dispose`, places its
// transform itself, and sends it on with `MovePath`.
#pragma once

#include "run/Links.h"

namespace GameAssets::Scripts::Level {
class RoadConfigs;
}

namespace GameAssets::Scripts::InGame {

class Follower : public Component {
public:
    Ref<GameConfigs> configs;
    Ref<BallContainer> container;
    Ref<RoadConfigs> roadConfigs;
    Ref<Transform> cameraRoot;    ///< Takes the tuned offset and rotation.
    Ref<Transform> cameraTarget;  ///< What the camera looks at.
    Ref<Transform> indicator;     ///< The pull point.
    Ref<VoidGameEvent> onTriggerFinish, onTriggerEnded, onGameNotRevived;

    Transform& CameraTarget() const { return *cameraTarget; }

    void Init();
    void MovePlayer();
    void MovePath();
    void Dispose() { disposable.Dispose(); }
    bool IsFollowing() const { return disposable.IsActive(); }

    /// Eases one frame's worth toward that distance along the road.
    void MoveByDistance(float roadDistance);
    void UpdateCameraOffsets();
    /// The road's point at the distance last followed.
    Vec3 GetPointAtDistance() const;

private:
    void Awake() override;
    void OnDisable() override { Dispose(); }

    void FollowPlayer();
    void FollowPath();
    void ResetCameraTarget();

    Ref<RoadPathHandler> road;
    Ref<Transform> target;  ///< The rig settles between this and the road's centre line.
    Vec3 center;
    float distance = 0;
    bool isFinished = false;
    Subscription disposable;
};

}  // namespace GameAssets::Scripts::InGame
