/*
 * Tests a bag that owns subscriptions and ends them together when it is cleared, disposed or
 * destroyed. Listen adds counting listeners, so received tells how many were still alive at each
 * push.
 */
#include "rx/SubscriptionBag.h"

#include <gtest/gtest.h>

#include <memory>

#include "rx/EventStream.h"

namespace {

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
    // Unlike a cleared bag, a disposed one ends whatever is added to it at once.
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
        // Ends the running callback's own subscription and the two still waiting for this value,
        // so received stays at 1.
        bag.Clear();
    }).AddTo(bag);
    Listen(bag);
    Listen(bag);
    stream.OnNext(1);
    stream.OnNext(2);
    EXPECT_EQ(received, 1);
}

}  // namespace
