/*
 * Checks that the signed angle between neighbouring directions takes the short way across 0
 * degrees: from 330 to 0 is 30, not -330.
 */
#include "game/common/Utils.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct DirectedCase {
    int from;
    int to;
    int expected;
};

TEST(Utils, DirectedAngleBetweenNeighboursAcrossTheSeam) {
    for (auto [from, to, expected] : std::vector<DirectedCase>{
             {330, 0, 30}, {0, 330, -30}, {0, 30, 30}, {30, 0, -30}, {180, 210, 30}, {270, 240, -30}}) {
        EXPECT_EQ(common::Utils::DirectedAngleBetween(from, to), expected) << from << " -> " << to;
    }
}

}  // namespace
