/*
 * Times one notification reaching 100 subscribers, first through an event stream, then through an
 * observable value. Items processed count deliveries, not notifications, so the reported rate is
 * per subscriber call.
 */
#include <benchmark/benchmark.h>

#include "rx/EventStream.h"
#include "rx/ObservableValue.h"
#include "rx/SubscriptionBag.h"

namespace {

constexpr int SubscriberCount = 100;

void BM_EventStreamPushTo100Subscribers(benchmark::State& state) {
    rx::EventStream<int> stream;
    // Declared after the stream, so it is destroyed first.
    rx::SubscriptionBag bag;
    int sum = 0;
    for (int i = 0; i < SubscriberCount; ++i) stream.Subscribe([&sum](int v) { sum += v; }).AddTo(bag);
    int value = 0;
    for (auto _ : state) {
        stream.OnNext(++value);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * SubscriberCount);
}
BENCHMARK(BM_EventStreamPushTo100Subscribers);

void BM_ObservableValueForceNotify100Subscribers(benchmark::State& state) {
    rx::ObservableValue<int> value;
    rx::SubscriptionBag bag;
    int sum = 0;
    for (int i = 0; i < SubscriberCount; ++i) value.Subscribe([&sum](int v) { sum += v; }).AddTo(bag);
    for (auto _ : state) {
        // The same 1 is set on every pass, so delivery must not depend on the value changing.
        value.SetAndForceNotify(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * SubscriberCount);
}
BENCHMARK(BM_ObservableValueForceNotify100Subscribers);

}  // namespace
