/*
 * Times one World step of a sixtieth of a second under 10000 looping float tweens, under 10000
 * looping object moves, and with 10000 objects that have no tweens, which gives the cost of the
 * bare world to compare with.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/World.h"
#include "tween/ObjectTweens.h"
#include "tween/ValueTweens.h"

namespace {

constexpr int TweenCount = 10000;
constexpr float FrameDelta = 1.0f / 60;

// Every tween loops for ever, so each frame advances all of them.
void BM_Advance10000FloatTweens(benchmark::State& state) {
    engine::World world;
    std::vector<float> values(TweenCount);
    // The tweens read and write the elements through references, so the vector must not grow from
    // here on.
    for (float& v : values)
        tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 1).SetLoops(-1, tween::LoopType::Yoyo);
    // One step ahead of the timed loop keeps the tweens' first frame out of the measurement.
    world.Step(FrameDelta);
    for (auto _ : state) {
        world.Step(FrameDelta);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_Advance10000FloatTweens)->Unit(benchmark::kMicrosecond);

void BM_Advance10000ObjectMoves(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < TweenCount; ++i) {
        auto& object = world.CreateObject("o");
        tween::LocalMoveTo(object, {1, 2, 3}, 1).SetLoops(-1, tween::LoopType::Yoyo);
    }
    world.Step(FrameDelta);
    for (auto _ : state) world.Step(FrameDelta);
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_Advance10000ObjectMoves)->Unit(benchmark::kMicrosecond);

void BM_StepWithoutTweens(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < TweenCount; ++i) world.CreateObject("o");
    for (auto _ : state) world.Step(FrameDelta);
}
BENCHMARK(BM_StepWithoutTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
