/*
 * Pins down the equality and hash that let PositionData serve as a key in unordered sets, with no
 * tolerance for nearly equal points.
 */
#include "game/data/PositionData.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

using data::PositionData;

TEST(PositionData, EqualOnlyWithTheSameAngleAndExactlyTheSamePoint) {
    PositionData cell(90, {0, 3});
    EXPECT_EQ(cell, PositionData(90, {0, 3}));
    EXPECT_NE(cell, PositionData(0, {0, 3}));
    EXPECT_NE(cell, PositionData(90, {0, 3.0001f}));
    EXPECT_NE(cell, PositionData(90, {0.0001f, 3}));

    std::unordered_set<PositionData> cells{cell, PositionData(90, {0, 3}), PositionData(0, {0, 3})};
    EXPECT_EQ(cells.size(), 2u);
    std::hash<PositionData> hash;
    // 0.0f and -0.0f compare equal but differ in their bits, so a hash of the raw bits would split
    // equal keys.
    EXPECT_EQ(hash(PositionData(0, {0.0f, 1})), hash(PositionData(0, {-0.0f, 1}))) << "equal records hash alike";
}

}  // namespace
