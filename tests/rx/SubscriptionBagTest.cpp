/*
 * Puts listeners of one event stream into a bag and counts in `received` how often they still hear
 * events after the bag is cleared, disposed or destroyed. A cleared bag takes new subscriptions,
 * while a disposed one ends them too. The last two tests cover reentry: clearing from inside a
 * delivery and adding from inside a disposal.
 */
#include "rx/SubscriptionBag.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "rx/Disposable.h"
#include "rx/EventStream.h"

namespace {

// Runs an action as it is disposed.
class DisposalAction : public rx::Disposable {
public:
    explicit DisposalAction(std::function<void()> action) : _action(std::move(action)) {}
    void Dispose() override {
        // The action is moved out before it runs and the flag is set after it, so IsDisposed still
        // reports false while the action is running.
        if (!_disposed) std::exchange(_action, nullptr)();
        _disposed = true;
    }
    bool IsDisposed() const override { return _disposed; }

private:
    std::function<void()> _action;
    bool _disposed = false;
};

class SubscriptionBagTest : public testing::Test {
protected:
    void Listen(rx::SubscriptionBag& bag) {
        stream.Subscribe([&](int) { ++received; }).AddTo(bag);
    }

    rx::EventStream<int> stream;
    int received = 0;
};

TEST_F(SubscriptionBagTest, ClearDisposesEverythingAndTheBagStaysUsable) {
    rx::SubscriptionBag bag;
    Listen(bag);
    Listen(bag);
    stream.OnNext(1);
    bag.Clear();
    stream.OnNext(2);
    EXPECT_EQ(received, 2);
    Listen(bag);
    stream.OnNext(3);
    EXPECT_EQ(received, 3);
}

TEST_F(SubscriptionBagTest, DisposeAlsoEndsLaterAdditions) {
    rx::SubscriptionBag bag;
    Listen(bag);
    bag.Dispose();
    Listen(bag);
    stream.OnNext(1);
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(bag.IsDisposed());
}

TEST_F(SubscriptionBagTest, DestroyingTheBagDisposesItsSubscriptions) {
    auto bag = std::make_unique<rx::SubscriptionBag>();
    Listen(*bag);
    bag.reset();
    stream.OnNext(1);
    EXPECT_EQ(received, 0);
}

TEST_F(SubscriptionBagTest, ClearingFromInsideADeliverySilencesTheRestAtOnce) {
    rx::SubscriptionBag bag;
    stream.Subscribe([&](int) {
        ++received;
        bag.Clear();
    }).AddTo(bag);
    Listen(bag);
    Listen(bag);
    stream.OnNext(1);
    stream.OnNext(2);
    // The first listener counts the 1 and clears the bag, itself included, so the other two miss
    // that same delivery and nobody hears the 2.
    EXPECT_EQ(received, 1);
}

TEST_F(SubscriptionBagTest, WhatDisposingAddsStaysForTheNextClear) {
    rx::SubscriptionBag bag;
    for (int round = 0; round < 2; ++round) {
        Listen(bag);
        rx::Subscription(std::make_shared<DisposalAction>([&] { Listen(bag); })).AddTo(bag);
        // Ends the plain listener and runs the DisposalAction, whose new listener lands in the bag
        // during the clearing and stays. It alone hears the 1, so the count is 1 after the first
        // round and 2 after the second.
        bag.Clear();
        stream.OnNext(1);
        EXPECT_EQ(received, round + 1) << "the listener added while clearing hears";
        bag.Clear();
        stream.OnNext(2);
        EXPECT_EQ(received, round + 1) << "and the next clear ends it";
    }
}

}  // namespace
