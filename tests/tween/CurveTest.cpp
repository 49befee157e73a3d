#include <gtest/gtest.h>

#include "tween/Curve.h"

namespace {

TEST(CurveTest, FlatTangentsGiveASmoothStepBetweenKeys) {
    const tween::Curve curve{{0, 0, 0, 0}, {1, 1, 0, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
}

TEST(CurveTest, TangentsShapeEachSegmentAndTheEndsStayFlat) {
    // Keys given out of order: up with slope 2, a peak at 0.5, down with slope -2 into the last key.
    const tween::Curve curve{{1, 0, -2, 0}, {0, 0, 0, 2}, {0.5f, 1, 0, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    // First segment at s = 0.5 (span 0.5): h00·0 + h10·0.5·2 + h01·1 + h11·0.5·0 = 0.125 + 0.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.625f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.625f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 0);
    EXPECT_FLOAT_EQ(tween::Curve{}.Evaluate(0.5f), 0);
}

}  // namespace
