/*
 * Fixes the delivery rules of the basic push stream: order, nesting, disposal, completion and
 * lifetime. Subscribers run inside OnNext in the order they subscribed, so most tests write a log
 * and compare the whole sequence. The harder cases change the stream from within one of its own
 * callbacks, by subscribing, disposing, pushing, throwing or destroying it. The callbacks capture
 * locals by reference, so those locals have to outlive the pushes.
 */
#include "rx/EventStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

TEST(EventStream, DeliversSynchronouslyInSubscriptionOrderWithoutReplay) {
    rx::EventStream<int> stream;
    Log log;
    stream.OnNext(0);  // nobody listens yet, and it is not replayed
    stream.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    stream.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    stream.OnNext(1);
    EXPECT_EQ(log, (Log{"a1", "b1"}));
    // Joins after the 1 has gone out, so it first hears the 2, behind a and b.
    stream.Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });
    stream.OnNext(2);
    EXPECT_EQ(log, (Log{"a1", "b1", "a2", "b2", "c2"}));
}

TEST(EventStream, UnitStreamTakesBareCallbacksAndPushes) {
    rx::EventStream<rx::Unit> stream;
    int count = 0;
    // Unit carries no data, so the callback may leave out the parameter, and a bare OnNext()
    // counts the same as pushing a Unit.
    stream.Subscribe([&] { ++count; });
    stream.OnNext();
    stream.OnNext(rx::Unit{});
    EXPECT_EQ(count, 2);
}

TEST(EventStream, DisposedSubscriberIsNoLongerCalledAndDisposingTwiceIsHarmless) {
    rx::EventStream<int> stream;
    std::vector<int> seen;
    rx::Subscription subscription = stream.Subscribe([&](int v) { seen.push_back(v); });
    stream.OnNext(1);
    EXPECT_FALSE(subscription.IsDisposed());
    subscription.Dispose();
    subscription.Dispose();
    EXPECT_TRUE(subscription.IsDisposed());
    stream.OnNext(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(EventStream, DroppingTheHandleKeepsTheSubscription) {
    rx::EventStream<int> stream;
    int count = 0;
    { rx::Subscription dropped = stream.Subscribe([&](int) { ++count; }); }
    // The handle is already destroyed here. That is not a Dispose, so the callback still runs.
    stream.OnNext(1);
    EXPECT_EQ(count, 1);
}

TEST(EventStream, SubscriberAddedDuringDeliveryMissesTheValueBeingDelivered) {
    rx::EventStream<int> stream;
    std::vector<int> late;
    bool added = false;
    stream.Subscribe([&](int) {
        // Keeps it to a single late listener; otherwise each further push would add another one.
        if (added) return;
        added = true;
        stream.Subscribe([&](int v) { late.push_back(v); });
    });
    stream.OnNext(1);
    stream.OnNext(2);
    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(EventStream, DisposalDuringDeliveryTakesEffectAtOnce) {
    rx::EventStream<int> stream;
    Log log;
    // Both handles are declared ahead of the callbacks that capture them; later receives its
    // subscription before the first push.
    rx::Subscription self;
    rx::Subscription later;
    self = stream.Subscribe([&](int v) {
        log.push_back("self" + std::to_string(v));
        self.Dispose();
        // later is still waiting its turn for the 1 and must be skipped, while middle, between the
        // two, keeps receiving.
        later.Dispose();
    });
    stream.Subscribe([&](int v) { log.push_back("middle" + std::to_string(v)); });
    later = stream.Subscribe([&](int v) { log.push_back("later" + std::to_string(v)); });
    stream.OnNext(1);
    stream.OnNext(2);
    EXPECT_EQ(log, (Log{"self1", "middle1", "middle2"}));
    EXPECT_TRUE(self.IsDisposed());
    EXPECT_TRUE(later.IsDisposed());
}

TEST(EventStream, PushFromInsideADeliveryIsDeliveredDepthFirst) {
    rx::EventStream<int> stream;
    Log log;
    stream.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // The nested push runs to its end before b has had the 1, so b sees 2 first and the older
        // value last.
        if (v == 1) stream.OnNext(2);
    });
    stream.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    stream.OnNext(1);
    EXPECT_EQ(log, (Log{"a1", "a2", "b2", "b1"}));
}

TEST(EventStream, DisposalDuringANestedPushHoldsForTheOuterDeliveryToo) {
    rx::EventStream<int> stream;
    Log log;
    rx::Subscription victim;
    stream.Subscribe([&](int v) {
        if (v == 1) stream.OnNext(2);
    });
    stream.Subscribe([&](int v) {
        log.push_back("killer" + std::to_string(v));
        // Runs inside the nested delivery of 2. The outer delivery of 1 still has victim ahead of
        // it and must skip it as well, so the log holds no victim entry at all.
        if (v == 2) victim.Dispose();
    });
    victim = stream.Subscribe([&](int v) { log.push_back("victim" + std::to_string(v)); });
    stream.OnNext(1);
    stream.OnNext(3);
    EXPECT_EQ(log, (Log{"killer2", "killer1", "killer3"}));
}

TEST(EventStream, ThrowingSubscriberLeavesTheStreamUsable) {
    rx::EventStream<int> stream;
    std::vector<int> seen;
    rx::Subscription thrower;
    thrower = stream.Subscribe([&](int v) {
        // Disposes before throwing, so the thrower is gone by the second push and only the
        // stream's own state is on trial.
        thrower.Dispose();
        if (v == 1) throw std::runtime_error("authoring error");
    });
    stream.Subscribe([&](int v) { seen.push_back(v); });
    // The exception leaves through OnNext and cuts the delivery short: the second subscriber never
    // gets the 1, which is why seen holds just the 2.
    EXPECT_THROW(stream.OnNext(1), std::runtime_error);
    stream.OnNext(2);
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST(EventStream, CompletionEndsDeliveryAndCompletesLateSubscribersAtOnce) {
    rx::EventStream<int> stream;
    std::vector<int> seen;
    int completions = 0;
    rx::Subscription early = stream.Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    stream.OnNext(1);
    stream.OnCompleted();
    // A repeated completion and a push after the end are both ignored, so the count stays at 1 and
    // the 2 is not recorded.
    stream.OnCompleted();
    stream.OnNext(2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(early.IsDisposed());

    // Subscribing to a finished stream calls the completion inside Subscribe and replays nothing,
    // so the count becomes 2 while seen stays {1}.
    rx::Subscription late = stream.Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(late.IsDisposed());
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

// A stream makes its shared core only when someone first listens; what happened before must still hold.
TEST(EventStream, WhatHappensBeforeAnyoneListensHoldsForLaterListeners) {
    rx::EventStream<int> completed;
    completed.OnNext(1);
    completed.OnCompleted();
    EXPECT_TRUE(completed.IsCompleted());
    int completions = 0;
    std::vector<int> seen;
    // Both ways in, the stream itself and its observable, must give a handle that is already
    // disposed. seen is shared with the second half of the test, so a replayed 1 would fail the
    // last check.
    EXPECT_TRUE(completed.Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; }).IsDisposed());
    EXPECT_TRUE(completed.AsObservable().Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; })
                    .IsDisposed());
    EXPECT_EQ(completions, 2);

    // An observable taken before anyone subscribed reaches the same stream.
    rx::EventStream<int> open;
    rx::Observable<int> observable = open.AsObservable();
    open.OnNext(2);
    observable.Subscribe([&](int v) { seen.push_back(v); });
    open.OnNext(3);
    // The factor of ten tells the listeners apart: the 3 reached only the first, and the 4 arrives
    // as 4 and then 40.
    open.Subscribe([&](int v) { seen.push_back(10 * v); });
    open.OnNext(4);
    EXPECT_FALSE(open.IsCompleted());
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 40}));
}

TEST(EventStream, SubscriptionsOutliveTheStreamHarmlessly) {
    auto stream = std::make_unique<rx::EventStream<int>>();
    rx::Observable<int> observable = stream->AsObservable();
    rx::Subscription subscription = stream->Subscribe([](int) {});
    stream.reset();
    // The stream's end counts as disposal for handles that outlive it, and an observable taken
    // earlier then yields subscriptions that are disposed from the start.
    EXPECT_TRUE(subscription.IsDisposed());
    subscription.Dispose();
    EXPECT_TRUE(observable.Subscribe([](int) {}).IsDisposed());
}

TEST(EventStream, StreamDestroyedByItsOwnSubscriberFinishesTheDelivery) {
    auto stream = std::make_unique<rx::EventStream<int>>();
    Log log;
    stream->Subscribe([&](int) {
        log.push_back("destroyer");
        // The stream dies while its own OnNext is still on the stack. The second subscriber gets
        // its value only if the delivery keeps the state it walks alive by itself.
        stream.reset();
    });
    stream->Subscribe([&](int v) { log.push_back("after" + std::to_string(v)); });
    stream->OnNext(1);
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(log, (Log{"destroyer", "after1"}));
}

}  // namespace
