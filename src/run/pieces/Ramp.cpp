/*
 * Sends each ball that enters over the arc, weakens its sideways pull by a curve, and switches the
 * object off 5 seconds after the hand-back.
 */
#include "run/pieces/Ramp.h"

#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts::InGame {

void Ramp::Start() {
    OnBallEnter(*this, *enterCollider, [this](Ball& ball) { OnTriggerBall(ball, hapticFeedback.Get()); });
}

// Only one axis is scaled: a curve value of 0.25 turns a sideways gap of 4 into 1 and leaves the
// other two as they are.
Vec3 Ramp::Pull(Vec3 gap, float progress) const {
    const bool isForward = transform.Forward().Normalized().z >= 1;
    (isForward ? gap.x : gap.z) *= Clamp01(combineCurve.Evaluate(progress));
    return gap;
}

void Ramp::OnHandBack() {
    constexpr float SwitchOffDelay = 5;
    After(SwitchOffDelay, [this] { object.SetActive(false); });
}

}  // namespace GameAssets::Scripts::InGame
