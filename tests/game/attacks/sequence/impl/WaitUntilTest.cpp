/*
 * Checks that only an update asks the condition and that its answer is kept until the next one.
 * Three updates give three calls, although IsFinished and Reset are called in between and the
 * condition's value changes too.
 */
#include "game/attacks/sequence/impl/WaitUntil.h"

#include <gtest/gtest.h>

namespace {

using attacks::sequence::impl::WaitUntil;

TEST(WaitUntil, TakesTheConditionOfItsLastUpdateAndIgnoresReset) {
    bool ready = false;
    int asked = 0;
    WaitUntil waitUntil([&] {
        ++asked;
        return ready;
    });

    waitUntil.Update();
    EXPECT_FALSE(waitUntil.IsFinished());

    ready = true;
    EXPECT_FALSE(waitUntil.IsFinished()) << "only an update asks the condition";
    waitUntil.Update();
    EXPECT_TRUE(waitUntil.IsFinished());

    waitUntil.Reset();
    EXPECT_TRUE(waitUntil.IsFinished());

    ready = false;
    waitUntil.Update();
    EXPECT_FALSE(waitUntil.IsFinished());
    EXPECT_EQ(asked, 3);
}

}  // namespace
