#pragma once

#include "run/pieces/Descent.h"
#include "run/pieces/TakeOver.h"

namespace GameAssets::Scripts::InGame {

/// Sucks balls down and along the road. It takes over the run but for the rig, and the first ball out ends it
/// for all.
class Hole final : public Descent {
public:
    float force = 35;  ///< Of the forward pull.
    Ref<Collider> enterCollider;
    Ref<Transform> forceDirection;  ///< Faces the way of the pull.
    Ref<VoidGameEvent> onCloneRaised;
    CallbackList<> onShowElements, onHideElements;

private:
    void Start() override;
    void OnEnter(Ball& ball);
    void OnExit(Ball& ball);
    void OnUpdate();
    void Pull(Ball& ball, const RoadPathHandler& road) const;

    TakeOver takeOver;
    Subscription disposable;
    Subscription enterDisposable;
    Subscription exitDisposable;
};

}  // namespace GameAssets::Scripts::InGame
