#pragma once

#include "run/Links.h"
#include "run/balls/BallList.h"

namespace GameAssets::Scripts::InGame {

/// A set piece that lets balls fall from one trigger to another, where it puts them back on the road. A ball
/// is released only the first time that it enters.
class Descent : public Component {
public:
    Ref<Collider> exitCollider;

protected:
    void Drop(Ball& ball);
    /// Re-captures a listed ball, and `sweepDelay` seconds after the latest such ball all that are still
    /// free. Gives whether it was listed.
    bool Catch(Ball& ball, float sweepDelay);

    BallList balls;

private:
    void Sweep();

    Tween tween;
};

}  // namespace GameAssets::Scripts::InGame
