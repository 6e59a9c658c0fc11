/*
 * Maps progress to eased progress by one formula for each curve, after settling both ends.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

float InBack(float t) {
    constexpr float Overshoot = 1.70158f;  // Goes a tenth of the way backward.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float OutElastic(float t) {
    constexpr float Period = 0.3f;
    // Peaks near 1.35 at about t = 0.15.
    return 1 - std::exp2(-10 * t) * std::cos(2 * Pi * t / Period);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Keeps the ends exact: the InExpo formula would give about 0.001 at 0.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InBack: return InBack(t);
    // InBack turned about the middle, so it passes 1 before settling.
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::OutElastic: return OutElastic(t);
    }
    return t;
}

}  // namespace Engine
