/*
 * Pins the results of tween::Evaluate for the Ease values. The first test compares both ends
 * exactly and checks the clamping outside 0..1, the table checks inner points within 1e-5, and the
 * last test takes eases that leave the range 0..1 on their way. The tests share no state.
 */
#include <gtest/gtest.h>

#include "tween/Ease.h"

using tween::Ease;

namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    // The casts reach every ease only while the enumerators are contiguous, with Linear first and
    // InOutBounce last; one added outside that range would go unchecked.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        EXPECT_EQ(tween::Evaluate(Ease(e), 0), 0.0f) << "ease " << e;
        EXPECT_EQ(tween::Evaluate(Ease(e), 1), 1.0f) << "ease " << e;
        EXPECT_EQ(tween::Evaluate(Ease(e), -0.5f), 0.0f) << "ease " << e << " is clamped before the start";
        EXPECT_EQ(tween::Evaluate(Ease(e), 1.5f), 1.0f) << "ease " << e << " is clamped after the end";
    }
}

TEST(EaseTest, PointsInBetweenFollowTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Some rows follow from others: InOutQuad at 0.25 is half of InQuad at 0.5, 0.5 · 0.25 =
    // 0.125, and InBounce at 0.5 mirrors OutBounce, 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.25f, 0.06698730f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(tween::Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << int(c.ease) << " at " << c.t;
}

TEST(EaseTest, BackAndElasticOvershoot) {
    // Back: overshoot 1.70158; elastic: amplitude 1, period 0.3.
    EXPECT_NEAR(tween::Evaluate(Ease::InBack, 0.5f), -0.0876975f, 1e-5f);
    EXPECT_NEAR(tween::Evaluate(Ease::OutBack, 0.5f), 1.0876975f, 1e-5f);
    // Not half of InBack(0.5): the overshoot is first widened to 1.70158 · 1.525 = 2.5949, so the
    // value is 0.125 · (3.5949 · 0.5 - 2.5949) = -0.09968.
    EXPECT_NEAR(tween::Evaluate(Ease::InOutBack, 0.25f), -0.0996818f, 1e-5f);
    EXPECT_NEAR(tween::Evaluate(Ease::InOutBack, 0.75f), 1.0996818f, 1e-5f);
    // 2^-1 · sin((0.1 - 0.075) · 2π / 0.3) + 1 = 0.5 · 0.5 + 1, with 0.075 a quarter of the
    // period.
    EXPECT_NEAR(tween::Evaluate(Ease::OutElastic, 0.1f), 1.25f, 1e-5f);
    EXPECT_NEAR(tween::Evaluate(Ease::OutElastic, 0.25f), 1 - 0.0883883f, 1e-5f);
    EXPECT_NEAR(tween::Evaluate(Ease::InElastic, 0.9f), -0.25f, 1e-5f);
}

}  // namespace
