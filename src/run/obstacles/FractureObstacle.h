#pragma once

#include "engine/physics/RigidBody.h"
#include "run/Links.h"

#include <vector>

namespace Engine {
class Collider;
class MeshRenderer;
}  // namespace Engine

namespace GameAssets::Scripts {

/// Stands in the way until a ball pushes into it fast enough, then flies to pieces.
class FractureObstacle : public Component {
public:
    Ref<CameraFeedback> cameraFeedback;
    Ref<HapticFeedback> hapticFeedback;
    std::vector<Ref<RigidBody>> rigidbodies;  ///< The pieces: children, switched off until it shatters.
    float explosionForce = 1;                 ///< For a ball at speed 10.
    float explosionRadius = 0.2f;
    float upwardsModifier = 0.01f;
    ForceMode forceMode = ForceMode::Continuous;
    Ref<MeshRenderer> renderer;  ///< Of the whole, as are the next two.
    Ref<RigidBody> body;
    Ref<Collider> collider;

    /// Shatters it, unless the ball is too slow.
    void Crash(Vec3 contactPoint, float ballSpeed);

private:
    void Awake() override;

    void UseFeedback();
    void TidyUp();

    bool isUsed = false;
};

}  // namespace GameAssets::Scripts
