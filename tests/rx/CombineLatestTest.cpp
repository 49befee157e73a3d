/*
 * Pins down when a combination of latest values emits, completes and lets go of its sources. The
 * fixture feeds two event streams into one combination and records the tuples and completions; the
 * free tests cover replaying sources and a stream combined with itself. Delivery is synchronous,
 * so each result can be checked right after the push that causes it.
 */
#include "rx/CombineLatest.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "rx/EventStream.h"
#include "rx/ValueStream.h"

namespace {

using Pair = std::tuple<int, std::string>;

class CombineLatestOfTwo : public testing::Test {
protected:
    rx::Subscription Subscribe() {
        return rx::CombineLatest(numbers.AsObservable(), words.AsObservable())
            .Subscribe([&](const Pair& p) { seen.push_back(p); }, [&] { ++completions; });
    }

    rx::EventStream<int> numbers;
    rx::EventStream<std::string> words;
    std::vector<Pair> seen;
    int completions = 0;
};

TEST_F(CombineLatestOfTwo, WaitsForEverySourceThenEmitsOncePerValue) {
    Subscribe();
    numbers.OnNext(1);
    // Replaces the 1 while words is still silent, so the first tuple is {2, a} and the 1 is never
    // seen.
    numbers.OnNext(2);
    EXPECT_TRUE(seen.empty());
    words.OnNext("a");
    numbers.OnNext(3);
    words.OnNext("b");
    EXPECT_EQ(seen, (std::vector<Pair>{{2, "a"}, {3, "a"}, {3, "b"}}));
}

TEST_F(CombineLatestOfTwo, DisposingStopsEverySource) {
    rx::Subscription subscription = Subscribe();
    numbers.OnNext(1);
    subscription.Dispose();
    words.OnNext("a");
    numbers.OnNext(2);
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_TRUE(seen.empty());
}

TEST_F(CombineLatestOfTwo, DroppingTheHandleKeepsTheSubscription) {
    { rx::Subscription dropped = Subscribe(); }
    numbers.OnNext(1);
    words.OnNext("a");
    EXPECT_EQ(seen, (std::vector<Pair>{{1, "a"}}));
}

TEST_F(CombineLatestOfTwo, CompletesOnceAllSourcesHaveCompleted) {
    rx::Subscription subscription = Subscribe();
    numbers.OnNext(1);
    words.OnNext("a");
    numbers.OnCompleted();
    // The finished source keeps contributing its last value: this push gives {1, b}, the second of
    // the two tuples counted below.
    words.OnNext("b");
    EXPECT_EQ(completions, 0);
    words.OnCompleted();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(CombineLatestOfTwo, CompletesAtOnceWhenASourceEndsWithoutAValue) {
    rx::Subscription subscription = Subscribe();
    numbers.OnNext(1);
    // Without a value from words no tuple can ever form, so completion does not wait for numbers.
    words.OnCompleted();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(subscription.IsDisposed());
}

TEST(CombineLatestOfThree, ReplayingSourcesCombineAtSubscribe) {
    rx::ValueStream<int> a(1);
    rx::ValueStream<float> b(0.5f);
    rx::EventStream<bool> c;
    std::vector<std::tuple<int, float, bool>> seen;
    rx::CombineLatest(a.AsObservable(), b.AsObservable(), c.AsObservable())
        .Subscribe([&](const std::tuple<int, float, bool>& t) { seen.push_back(t); });
    EXPECT_TRUE(seen.empty());
    // The replayed 1 and 0.5 are already held, so this was the one value still missing.
    c.OnNext(true);
    a.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::tuple<int, float, bool>>{{1, 0.5f, true}, {2, 0.5f, true}}));

    std::vector<std::tuple<int, float>> pairs;
    rx::CombineLatest(a.AsObservable(), b.AsObservable())
        .Subscribe([&](const std::tuple<int, float>& t) { pairs.push_back(t); });
    EXPECT_EQ(pairs, (std::vector<std::tuple<int, float>>{{2, 0.5f}}));
}

TEST(CombineLatestOfOneStreamTwice, FirstLetsGoOfBothSourcesFromInsideTheDelivery) {
    rx::EventStream<int> stream;
    std::vector<std::tuple<int, int>> seen;
    rx::CombineLatest(stream.AsObservable(), stream.AsObservable()).First().Subscribe([&](const std::tuple<int, int>& t) {
        seen.push_back(t);
        stream.OnNext(9);  // the First has already let go
    });
    // The 1 reaches one input, which has no partner yet, then the other, which makes {1, 1}. The
    // nested 9 must find both inputs released, or more tuples would follow.
    stream.OnNext(1);
    EXPECT_EQ(seen, (std::vector<std::tuple<int, int>>{{1, 1}}));
}

}  // namespace
