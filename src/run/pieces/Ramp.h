#pragma once

#include "run/pieces/ArcRide.h"

namespace GameAssets::Scripts::InGame {

/// Throws balls over a jump. It goes on taking latecomers after its hand-back, until it switches itself off.
class Ramp final : public ArcRide {
public:
    static constexpr float Lift = 1;

    Ramp() : ArcRide(Lift) {}

    /// Over the progress, from 0 to 1: the share of the sideways pull that acts. Sideways is the world's x
    /// for a ramp that faces exactly +z, and its z for any other.
    Curve combineCurve = Curve::Constant(1);
    Ref<HapticFeedback> hapticFeedback;
    Ref<Collider> enterCollider;

private:
    void Start() override;
    Vec3 Pull(Vec3 gap, float progress) const override;
    void OnHandBack() override;
};

}  // namespace GameAssets::Scripts::InGame
