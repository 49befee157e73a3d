/*
 * Checks the percentiles of recorded frame times against a set whose ranks are known.
 */
#include "app/FrameTimeStats.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimeStats, MedianAndWorstPercentByNearestRank) {
    app::FrameTimeStats stats;
    // Without samples the median is 0.
    EXPECT_EQ(stats.Median(), 0);
    // 1..200 ms in shuffled order.
    for (int i = 0; i < 200; ++i) stats.Add(((i * 73) % 200 + 1) / 1000.0);
    EXPECT_DOUBLE_EQ(stats.Median(), 0.100);
    // Rank 0.99 * 200 = 198, so the 198th smallest time; a share of 0 gives the smallest.
    EXPECT_DOUBLE_EQ(stats.Percentile(0.99), 0.198);
    EXPECT_DOUBLE_EQ(stats.Percentile(1), 0.200);
    EXPECT_DOUBLE_EQ(stats.Percentile(0), 0.001);
}

}  // namespace
