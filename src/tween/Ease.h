#pragma once

namespace tween {

// Standard ease curves. Back overshoots by 1.70158 (in-out: 1.70158 × 1.525);
// elastic has amplitude 1 and period 0.3 (in-out: 0.45).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased fraction for a time fraction t; exactly 0 at t <= 0 and 1 at t >= 1.
float Evaluate(Ease ease, float t);

}  // namespace tween
