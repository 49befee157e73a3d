/*
 * Covers what a stream with a current value adds to plain pushing: a replay on Subscribe, and a
 * Value that can be read at any time. Several tests act from inside the replay or a delivery,
 * where the order of storing, registering and calling decides who sees what.
 */
#include "rx/ValueStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ValueStream, ReplaysTheCurrentValueToEachNewSubscriberThenForwardsEveryPush) {
    rx::ValueStream<int> stream(5);
    std::vector<int> first;
    std::vector<int> second;
    stream.Subscribe([&](int v) { first.push_back(v); });
    stream.OnNext(6);
    // An equal value is not filtered out, so the 6 appears twice in first.
    stream.OnNext(6);
    stream.Subscribe([&](int v) { second.push_back(v); });
    stream.OnNext(7);
    EXPECT_EQ(stream.Value(), 7);
    EXPECT_EQ(first, (std::vector<int>{5, 6, 6, 7}));
    EXPECT_EQ(second, (std::vector<int>{6, 7}));
}

TEST(ValueStream, SubscriberAddedDuringDeliveryGetsTheDeliveredValueAsReplay) {
    rx::ValueStream<int> stream(0);
    std::vector<int> late;
    stream.Subscribe([&](int v) {
        // The 1 is stored before it is delivered, so the newcomer gets it as its replay, and the
        // running delivery must not hand it over again.
        if (v == 1) stream.Subscribe([&](int seen) { late.push_back(seen); });
    });
    stream.OnNext(1);
    stream.OnNext(2);
    EXPECT_EQ(late, (std::vector<int>{1, 2}));
}

TEST(ValueStream, ReplayCallbackMayDisposeAnEarlierSubscriber) {
    rx::ValueStream<int> stream(3);
    std::vector<int> earlierSeen;
    rx::Subscription earlier = stream.Subscribe([&](int v) { earlierSeen.push_back(v); });
    // The replay of 3 already runs this callback inside Subscribe, so earlier is gone before the 4
    // is pushed.
    stream.Subscribe([&](int) { earlier.Dispose(); });
    stream.OnNext(4);
    EXPECT_TRUE(earlier.IsDisposed());
    EXPECT_EQ(earlierSeen, (std::vector<int>{3}));
}

TEST(ValueStream, PushDuringReplayReachesEveryoneDepthFirst) {
    rx::ValueStream<int> stream(0);
    std::vector<std::string> log;
    stream.Subscribe([&](int v) { log.push_back("old" + std::to_string(v)); });
    stream.Subscribe([&](int v) {
        log.push_back("new" + std::to_string(v));
        // The newcomer is already registered while its replay runs, so it receives the nested 1
        // too, after the older subscriber.
        if (v == 0) stream.OnNext(1);
    });
    EXPECT_EQ(log, (std::vector<std::string>{"old0", "new0", "old1", "new1"}));
    EXPECT_EQ(stream.Value(), 1);
}

TEST(ValueStream, AfterCompletionKeepsTheLastValueAndOnlyCompletesNewSubscribers) {
    rx::ValueStream<int> stream(1);
    stream.OnNext(2);
    stream.OnCompleted();
    stream.OnNext(3);
    EXPECT_EQ(stream.Value(), 2);
    std::vector<int> seen;
    int completions = 0;
    stream.AsObservable().Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(completions, 1);
}

}  // namespace
