/*
 * Checks that a callback runs its action on each update, finished or not, and that only a reset
 * makes it unfinished again.
 */
#include "game/attacks/sequence/impl/Callback.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using attacks::sequence::impl::Callback;

TEST(Callback, RunsOnEveryUpdateAndIsFinishedUntilReset) {
    int runs = 0;
    auto callback = Callback::From([&runs] { ++runs; });
    EXPECT_FALSE(callback->IsFinished());

    callback->Update();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(callback->IsFinished());

    callback->Update();
    EXPECT_EQ(runs, 2);

    callback->Reset();
    EXPECT_FALSE(callback->IsFinished());
}

TEST(Callback, IsAlreadyFinishedWhenItsActionThrows) {
    bool finishedInsideAction = false;
    // Filled in after construction and before the update, so the running action can ask its own
    // callback for its state.
    Callback* self = nullptr;
    Callback callback([&] {
        finishedInsideAction = self->IsFinished();
        throw std::runtime_error("boom");
    });
    self = &callback;

    EXPECT_THROW(callback.Update(), std::runtime_error);
    EXPECT_TRUE(finishedInsideAction);
    EXPECT_TRUE(callback.IsFinished());
}

}  // namespace
