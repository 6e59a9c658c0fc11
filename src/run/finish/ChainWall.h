#pragma once

#include "engine/math/Curve.h"
#include "engine/physics/RigidBody.h"
#include "run/Links.h"
#include "run/balls/BallList.h"

namespace Engine {
struct Material;
class MeshRenderer;
class SpringJoint;
class Text3D;
}  // namespace Engine

namespace GameAssets::Scripts::InGame {

/// A chain across the finish. It counts the balls that reach it, and snaps when it has as many as it asks
/// for.
class ChainWall : public Component {
public:
    int maxCount = 5;
    Gradient gradient;  ///< The colour, by the share of `maxCount` that has been counted.
    Ref<HapticFeedback> hapticFeedback;
    Ref<CameraFeedback> cameraFeedback;
    /// Grows along its z with every ball, to keep the whole crowd in `collider`.
    Ref<Transform> colliderRoot;
    Ref<Collider> collider;  ///< The trigger that counts. Without one, the wall is only for show.
    Ref<Text3D> countText;
    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<Ref<RigidBody>> bodies;  ///< The links.
    Ref<Transform> explosionPoint;
    Ref<SpringJoint> targetJoint;  ///< Ties the chain to `targetBody`.
    Ref<RigidBody> targetBody;     ///< What holds the chain shut; its object is destroyed at the snap.
    Ref<RigidBody> leftBody;       ///< The loose ends, which the snap throws apart.
    Ref<RigidBody> rightBody;
    float explosionForce = 40;
    float explosionRadius = 10;
    float upwardsModifier = 0.1f;
    ForceMode forceMode = ForceMode::Impulse;
    CallbackList<> onBroken;   ///< The count is reached.
    CallbackList<> onSnapped;  ///< A moment later: the chain flies apart.
    /// At every touch of a ball, counted before or not. Carries `maxCount`.
    Subject<const ChainWall&, int> OnChainValueChanged;

    /// A requirement at or below the count so far is never met.
    void SetChainValues(int value);
    bool IsBroken() const { return broken; }
    int Count() const { return balls.Count(); }
    /// The share of the requirement that has been counted, from 0 to 1.
    float Fill() const;
    void UpdateValues();

private:
    void Start() override;

    void ShowCount();
    void Break();
    void Snap();

    std::shared_ptr<Material> material;
    BallList balls;
    Subscription disposable;
    bool broken = false;
};

}  // namespace GameAssets::Scripts::InGame
