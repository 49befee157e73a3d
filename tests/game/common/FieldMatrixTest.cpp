/*
 * Checks that a field position keeps x, scales y by 0.8 (5 becomes 4) and drops z.
 */
#include "game/common/FieldMatrix.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldMatrix, SquashesTheHeightOfThePlaneAndDropsZ) {
    EXPECT_EQ(common::FieldMatrix::TransformToFieldPosition(engine::Vec3{2, 5, 7}), (engine::Vec2{2, 4}));
    EXPECT_EQ(common::FieldMatrix::TransformToFieldPosition(engine::Vec2{-1, -10}), (engine::Vec2{-1, -8}));
}

}  // namespace
