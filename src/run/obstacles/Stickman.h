#pragma once

#include "engine/physics/RigidBody.h"
#include "run/Links.h"
#include "run/obstacles/PatrollingObstacle.h"

namespace Engine {
class Animator;
class Collider;
class MeshRenderer;
}  // namespace Engine

namespace GameAssets::Scripts::InGame {

/// A figure that runs between its points until a ball bowls it over, when it falls as a ragdoll.
class Stickman : public PatrollingObstacle {
public:
    static constexpr float Speed = 3;

    Stickman() : PatrollingObstacle(Speed, Tweens::TurnAxes::All) {}

    Ref<HapticFeedback> hapticFeedback;
    Ref<Animator> animator;
    Ref<MeshRenderer> renderer;  ///< Wears the material that the whole figure shares, and no other does.
    Ref<Collider> baseCollider;  ///< Of the standing figure.
    /// The ragdoll. The first takes the blow, and is the parent of the rest.
    std::vector<Ref<RigidBody>> bodies;
    std::vector<Ref<Collider>> colliders;
    float explosionForce = 500;
    float explosionRadius = 10;
    float upwardsModifier = 0.1f;
    ForceMode forceMode = ForceMode::Impulse;
    CallbackList<> onKnockedDown;

    /// Links the animator, the renderer, the bodies and the colliders that are on the figure now.
    void FindElements();

private:
    void Start() override;

    void KnockDown(Vec3 contactPoint);
    void GoLimp();

    bool isUsed = false;
};

}  // namespace GameAssets::Scripts::InGame
