/*
 * Checks the operators that can be chained onto an observable: filtering, mapping, windowing,
 * dropping values and taking the first one. The fixture's event stream is the source, Push feeds
 * it, and the end of each chain records into vectors and a completion counter. Besides plain
 * results, the tests cover what a chain owes its source: disposal travels up to it, completion
 * travels down from it, and each subscription starts with fresh operator state.
 */
#include "rx/Observable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "rx/EventStream.h"
#include "rx/ValueStream.h"

namespace {

class ObservableOperators : public testing::Test {
protected:
    void Push(std::initializer_list<int> values) {
        for (int v : values) source.OnNext(v);
    }

    rx::EventStream<int> source;
    std::vector<int> seen;
    int completions = 0;
};

TEST_F(ObservableOperators, WhereAndSelectFilterAndMapAndPassCompletionOn) {
    std::vector<std::string> mapped;
    source.AsObservable()
        .Where([](int v) { return v % 2 == 0; })
        .Select([](int v) { return std::to_string(v * 10); })
        .Subscribe([&](const std::string& s) { mapped.push_back(s); }, [&] { ++completions; });
    // The odd values fail the filter; 2 and 4 become the strings 20 and 40, so the element type
    // changes along the chain.
    Push({1, 2, 3, 4});
    source.OnCompleted();
    EXPECT_EQ(mapped, (std::vector<std::string>{"20", "40"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(ObservableOperators, DisposingAChainedSubscriptionStopsIt) {
    rx::Subscription subscription =
        source.AsObservable().Select([](int v) { return v + 1; }).Subscribe([&](int v) { seen.push_back(v); });
    Push({1});
    // Disposing the handle from the end of the chain must cut it off at the source: the first 1
    // arrived as 2, and the next value would have shown up as 3.
    subscription.Dispose();
    Push({2});
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

// count is the length of a window and skip the distance from the start of one window to the start
// of the next.
struct BufferCase {
    std::size_t count;
    std::size_t skip;
    std::vector<std::vector<int>> expected;  // from the values 1..5
};

class ObservableBuffer : public testing::TestWithParam<BufferCase> {};

TEST_P(ObservableBuffer, EmitsOnlyFullWindows) {
    const BufferCase& c = GetParam();
    rx::EventStream<int> source;
    std::vector<std::vector<int>> windows;
    source.AsObservable().Buffer(c.count, c.skip).Subscribe([&](const std::vector<int>& w) { windows.push_back(w); });
    for (int v = 1; v <= 5; ++v) source.OnNext(v);
    EXPECT_EQ(windows, c.expected);
}

// In {2, 2} the 5 opens a window that never fills, so it is not emitted. In {1, 2} the step is
// longer than the window, so 2 and 4 fall into the gaps.
INSTANTIATE_TEST_SUITE_P(Windows, ObservableBuffer,
                         testing::Values(BufferCase{2, 1, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
                                         BufferCase{2, 2, {{1, 2}, {3, 4}}},
                                         BufferCase{3, 1, {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}}},
                                         BufferCase{1, 2, {{1}, {3}, {5}}}));

TEST(ObservableBufferArguments, RejectsEmptyWindowsAndSteps) {
    rx::EventStream<int> source;
    // The throw comes from Buffer itself, before anyone subscribes. A zero skip is refused just
    // like a zero count.
    EXPECT_THROW(source.AsObservable().Buffer(0, 1), std::invalid_argument);
    EXPECT_THROW(source.AsObservable().Buffer(2, 0), std::invalid_argument);
}

TEST_F(ObservableOperators, BufferHandlesAPushFromInsideItsOwnWindow) {
    std::vector<std::vector<int>> windows;
    source.AsObservable().Buffer(2, 1).Subscribe([&](const std::vector<int>& w) {
        windows.push_back(w);
        // Pushes the 3 while {1, 2} is still being delivered. The next window comes out as {2, 3}
        // only if the buffer has moved on before it calls the subscriber.
        if (w.back() == 2) source.OnNext(3);
    });
    Push({1, 2});
    EXPECT_EQ(windows, (std::vector<std::vector<int>>{{1, 2}, {2, 3}}));
}

TEST_F(ObservableOperators, DistinctUntilChangedAndSkipDropValues) {
    std::vector<int> skipped;
    source.AsObservable().DistinctUntilChanged().Subscribe([&](int v) { seen.push_back(v); });
    source.AsObservable().Skip(2).Subscribe([&](int v) { skipped.push_back(v); });
    // DistinctUntilChanged compares with the previous value alone, so the last 1 passes again
    // after the 2s. Skip(2) counts positions, which here removes both leading 1s.
    Push({1, 1, 2, 2, 1});
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(skipped, (std::vector<int>{2, 2, 1}));
}

TEST_F(ObservableOperators, EachSubscriptionHasItsOwnOperatorState) {
    rx::Observable<int> skipOne = source.AsObservable().Skip(1);
    skipOne.Subscribe([&](int v) { seen.push_back(v); });
    Push({1, 2});
    // Starts a Skip count of its own, so it swallows the 3 and reports the 4 as 400. A count
    // shared with the first subscription would have let 300 through.
    skipOne.Subscribe([&](int v) { seen.push_back(v * 100); });
    Push({3, 4});
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 400}));
}

TEST_F(ObservableOperators, FirstTakesOneValueThenCompletesAndLetsGo) {
    rx::Subscription subscription =
        source.AsObservable().First().Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    // Value and completion both arrive within this push; the 8 and the source's own completion
    // below must add nothing.
    Push({7});
    EXPECT_TRUE(subscription.IsDisposed());
    Push({8});
    source.OnCompleted();
    EXPECT_EQ(seen, (std::vector<int>{7}));
    EXPECT_EQ(completions, 1);
}

TEST_F(ObservableOperators, FirstDisposedBeforeAValueNeverFires) {
    rx::Subscription subscription = source.AsObservable().First().Subscribe([&](int v) { seen.push_back(v); });
    subscription.Dispose();
    Push({1});
    EXPECT_TRUE(seen.empty());
}

TEST_F(ObservableOperators, FirstOfAValueStreamTakesTheReplayedValue) {
    rx::ValueStream<int> value(3);
    // The replayed 3 satisfies First while Subscribe is still running, before the handle has been
    // returned, so the 4 finds no listener.
    rx::Subscription subscription =
        value.AsObservable().First().Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    value.OnNext(4);
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_EQ(seen, (std::vector<int>{3}));
    EXPECT_EQ(completions, 1);
}

TEST_F(ObservableOperators, FirstOfASourceThatCompletesEmptyJustCompletes) {
    source.AsObservable().First().Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    // With no value to take, First passes the bare completion on and reports neither a made-up
    // value nor an error.
    source.OnCompleted();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(completions, 1);
}

TEST(ObservableDefault, NeverEmits) {
    rx::Observable<int> never;
    // A default observable has no source, yet operators can still be chained on it, and the handle
    // comes back already disposed.
    EXPECT_TRUE(never.Where([](int) { return true; }).Subscribe([](int) { FAIL(); }).IsDisposed());
}

}  // namespace
