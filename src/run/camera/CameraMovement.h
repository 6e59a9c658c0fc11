#pragma once

#include "run/Links.h"

namespace GameAssets::Scripts::InGame {

/// Eases its object toward a point above and behind the follow rig, and at the end toward the finish's camera
/// point. The camera is its child, so that a shake does not fight it.
class CameraMovement : public Component {
public:
    Ref<GameConfigs> configs;
    Ref<VoidGameEvent> onShopEnabled, onShopDisabled, onFinishEnded;

    /// Goes back to following the rig.
    void FindRequiredProperties();
    /// Jumps to where it is heading.
    void FastFocusToTarget();

private:
    void Awake() override;
    void Update() override;

    Vec3 RestPosition() const;

    Ref<Transform> target;
    float speed = 1;
};

}  // namespace GameAssets::Scripts::InGame
