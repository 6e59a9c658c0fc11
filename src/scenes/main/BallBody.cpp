#include "scenes/main/BallBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "run/Layers.h"
#include "scenes/SharedAssets.h"

namespace Cascade {
namespace {

/// With the container's braking, this stops a throw after about 50 units and 5 seconds. Levels are laid out
/// for that reach.
constexpr float Drag = 0.45f;

template <class Kind>
Kind& AddBallOfKind(SceneObject& root) {
    root.tag = Ball::Tag;
    root.SetLayer(Layer::Named(Layers::Balls));
    root.transform.SetLocalScale(Vec3::All(Shared().gameConfigs->BallSize()));

    auto& body = root.Add<RigidBody>();
    body.drag = Drag;
    body.angularDrag = Drag;
    body.SetFrozen(Freeze::Height);

    auto& collider = root.Add<SphereCollider>();
    collider.bounce = Layers::BallBounce;

    auto& ball = root.Add<Kind>();
    ball.container = Shared().ballContainer;
    ball.prefabName = root.name;
    ball.body = body;
    ball.baseCollider = collider;
    return ball;
}

}  // namespace

Ball& AddBall(SceneObject& root) {
    return AddBallOfKind<Ball>(root);
}

CustomBall& AddCustomBall(SceneObject& root) {
    return AddBallOfKind<CustomBall>(root);
}

}  // namespace Cascade
