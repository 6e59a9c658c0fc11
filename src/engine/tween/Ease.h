#pragma once

namespace Engine {

enum class Ease { Linear, InSine, InQuad, OutQuad, InExpo, InBack, OutBack, OutElastic };

/// What a tween uses unless it is given another.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// 0 at `t` = 0 and 1 at `t` = 1; the back and elastic eases overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace Engine
