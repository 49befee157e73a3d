#include <benchmark/benchmark.h>

#include "app/BotDangerMap.h"
#include "app/BotPlanner.h"
#include "app/BotView.h"
#include "engine/RandomGenerator.h"

namespace {

// One decision of the bot, mapping and choosing, with this many bullets in the air:
// shots flying out from the centre at every angle and distance, a few still ones on the
// ring, and one aimed at the hero so that every way is tried.
void MeasureBotDecision(benchmark::State& state) {
    app::BotView view;
    view.hasPlayer = true;
    view.ringRadius = 4;
    view.body.angle = 270;
    view.body.cellAngle = 270;
    engine::RandomGenerator random(7);
    for (int i = 0; i < state.range(0); ++i) {
        const engine::Vec2 direction = engine::Rotate({1, 0}, random.Range(0.0f, 360.0f));
        const bool still = i % 10 == 0;
        view.threats.push_back({direction * (still ? 4 : random.Range(0.5f, 6.0f)),
                                still ? engine::Vec2{} : direction * 5.3f, 0.25f});
    }
    view.threats.push_back({{0, -1}, {0, -5.3f}, 0.25f});
    app::BotDangerMap map;
    for (auto _ : state) {
        map.Fill(view);
        benchmark::DoNotOptimize(app::BotPlanner::Choose(map, view));
    }
}
BENCHMARK(MeasureBotDecision)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
