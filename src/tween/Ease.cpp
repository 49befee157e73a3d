/*
 * Maps a time fraction to an eased one by a closed formula per curve, keeping no state. Evaluate
 * settles both ends first, and the formulas serve the values in between. The in-out power curves
 * and the bounces go through shared helpers, while the rest are written out in the switch. An
 * in-curve and its out-curve mirror each other: out(t) = 1 - in(1 - t).
 */
#include "tween/Ease.h"

#include <cmath>

namespace tween {

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float BackOvershoot = 1.70158f;
constexpr float InOutBackOvershoot = BackOvershoot * 1.525f;
constexpr float ElasticStep = 2 * Pi / 3;      // period 0.3 over 10 t
constexpr float InOutElasticStep = 2 * Pi / 4.5f;  // period 0.45 over 20 t

// Four parabolas of equal steepness, each shifted to its own low point. Since n equals d * d, they
// meet at height 1: the first ends at n / (d * d) = 1, and the second starts half a unit from its
// centre, at 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out from the in-curve's power: the first half speeds up, the second mirrors it.
float InOutPower(float t, int power) {
    // The factor makes the halves meet at 0.5: for power 3, 4 * 0.125 = 0.5 on the left and 1 - 1
    // / 2 = 0.5 on the right.
    return t < 0.5f ? std::pow(2.0f, float(power - 1)) * std::pow(t, float(power))
                    : 1 - std::pow(-2 * t + 2, float(power)) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The formulas alone would miss some ends: InExpo gives 2^-10, not 0, at t = 0. The cut also
    // keeps t out of the range where the circle curves would take the root of a negative number.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return std::pow(t, 4.0f);
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return std::pow(t, 5.0f);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // Dips below 0 before rising: at t = 0.5 it is about 0.338 - 0.425 = -0.088. OutBack
        // passes 1 by the same amount.
        case Ease::InBack: return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = InOutBackOvershoot;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
        }
        // The 10.75 sets the phase so the wave peaks at the end: at t = 1 the sine's argument is
        // -0.75 * 2 * Pi / 3 = -Pi / 2, which gives 1.
        case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * ElasticStep);
        case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * ElasticStep) + 1;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * InOutElasticStep)) / 2
                            : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * InOutElasticStep) / 2 + 1;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace tween
