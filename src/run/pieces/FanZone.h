#pragma once

#include "run/pieces/ArcRide.h"

namespace GameAssets::Scripts::InGame {

/// Carries one crowd through the air above a fan, and is spent after that.
class FanZone final : public ArcRide {
public:
    FanZone() : ArcRide(0) {}

    Ref<Collider> upCollider;
    CallbackList<> onShowElements, onHideElements;

private:
    void Start() override;
    void OnHandBack() override;

    Subscription enterDisposable;
};

}  // namespace GameAssets::Scripts::InGame
