#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "HeapCount.h"
#include "app/GameSetup.h"
#include "content/BulletTemplates.h"
#include "content/GameScene.h"
#include "engine/HeadlessInput.h"
#include "engine/Prefetch.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/enemy/basis/EnemyBase.h"
#include "rx/SubscriptionBag.h"

namespace {

using Clock = std::chrono::steady_clock;
using attacks::bullets::fromToBullet::PlainFromToBullet;

constexpr float Frame = 1.0f / 60;
constexpr int ScreenWidth = 540, ScreenHeight = 960;
// Slow shots, so a bullet stays in the air for the whole measurement: 40 s from the centre to the ring.
constexpr float SpeedScale = 40;
constexpr float OuterRadius = 4.2f;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// A preferences folder of its own for the length of a benchmark.
class ScratchPreferences {
public:
    ScratchPreferences() {
        _path = (std::filesystem::temp_directory_path() / "ringbound-bench-XXXXXX").string();
        _made = ::mkdtemp(_path.data()) != nullptr;
        if (_made) engine::Preferences::Open(_path);
    }
    ~ScratchPreferences() {
        std::error_code ignored;
        if (_made) std::filesystem::remove_all(_path, ignored);
    }
    bool Made() const { return _made; }

private:
    std::string _path;
    bool _made = false;
};

// The wolf's battle with neither side able to lose, filled with plain enemy shots flying
// out from around the centre the way the bosses fire them. Shots that reach the player end
// as they would in play; Refill puts new ones in their place.
class BulletBattle {
public:
    BulletBattle() {
        _world.SetInputBackend(&_input);
        _world.Service<engine::Screen>().SetSize(ScreenWidth, ScreenHeight);
        _world.ObserveComponentCreated().Subscribe([this](engine::Component* c) {
            if (auto* created = dynamic_cast<battle::GameController*>(c)) _controller = created;
        }).AddTo(_watches);
        app::GameSetup::Open(_world, content::GameScene::Name, {0, 0});
        _world.Step(Frame);  // the start scene hands over to the battle
        if (!_controller) return;
        _controller->WaitForEnemyInit().First().Subscribe([](const engine::Ref<enemy::basis::EnemyBase>& boss) {
            boss->health->SetBlockDamage(true);
        }).AddTo(_watches);
        _controller->PlayerHealth().SetBlockDamage(true);
        for (int i = 0; i < 60; ++i) _world.Step(Frame);
        _shot = _world.Templates().Get(content::BulletTemplates::Plain).GetComponent<PlainFromToBullet>();
    }

    bool Ready() const { return _controller && _shot; }
    engine::World& World() { return _world; }

    void Refill(std::size_t count) {
        std::erase_if(_bullets, [](const engine::Ref<engine::SceneObject>& bullet) { return !bullet; });
        while (_bullets.size() < count) _bullets.emplace_back(Fire());
    }

    // One more shot from around the centre towards the ring, in a random direction.
    engine::SceneObject& Fire() {
        std::uniform_real_distribution<float> turn(0, 360), spread(0, 1);
        float angle = turn(_random);
        engine::Vec2 direction = engine::Rotate({1, 0}, angle);
        engine::Vec2 from = direction * spread(_random);
        engine::Vec2 to = direction * OuterRadius;
        return _shot->NewInstance({0, from}, {static_cast<int>(angle), to}, SpeedScale);
    }

    std::vector<engine::Ref<engine::SceneObject>>& Bullets() { return _bullets; }

private:
    engine::World _world;
    engine::HeadlessInput _input;
    rx::SubscriptionBag _watches;
    battle::GameController* _controller = nullptr;
    PlainFromToBullet* _shot = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> _bullets;
    std::mt19937 _random{9};
};

// Battle frames with their fixed step and their draw list, each frame refilled to `state.range(0)`
// bullets. With `present` the frame is also handed to the SDL renderer of an offscreen image,
// which rasterises it in software; without it, many frames fit into a run and the figures hold
// still. The counters split the time: the world's step, collecting the draw list, presenting.
void RunBulletFrames(benchmark::State& state, bool present) {
    ScratchPreferences prefs;
    if (!prefs.Made()) return state.SkipWithError("cannot make a preferences folder");
    engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Offscreen);
    BulletBattle battle;
    if (!battle.Ready()) return state.SkipWithError("the battle did not start");
    engine::sdl::SdlOffscreen image(ScreenWidth, ScreenHeight, engine::SpriteCatalog::Shared(),
                                    app::GameSetup::FontFile());
    const auto count = static_cast<std::size_t>(state.range(0));
    engine::World& world = battle.World();
    battle.Refill(count);
    world.Step(Frame);
    // One frame drawn before the measured ones grows the draw list's storage (and, presented,
    // the atlases), which a running game has long done.
    if (present)
        image.Renderer().Draw(world);
    else
        image.Renderer().Collect(world);

    // Five frames in six at 60 fps hold a fixed step of 0.02 s; every measured frame gets one.
    const float delta = world.GetClock().FixedDeltaTime();
    double stepMs = 0, collectMs = 0, presentMs = 0, drawCalls = 0, sprites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.Refill(count);
        state.ResumeTiming();
        auto start = Clock::now();
        world.Step(delta);
        auto stepped = Clock::now();
        const engine::DrawList& frame = image.Renderer().Collect(world);
        auto collected = Clock::now();
        benchmark::DoNotOptimize(frame.sprites.data());
        stepMs += Milliseconds(stepped - start);
        collectMs += Milliseconds(collected - stepped);
        if (!present) {
            sprites += static_cast<double>(frame.sprites.size());
            continue;
        }
        image.Renderer().Present(frame);
        presentMs += Milliseconds(Clock::now() - collected);
        drawCalls += image.Renderer().LastFrame().drawCalls;
        sprites += image.Renderer().LastFrame().sprites;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["step_ms"] = stepMs / frames;
    state.counters["collect_ms"] = collectMs / frames;
    state.counters["sprites"] = sprites / frames;
    if (!present) return;
    state.counters["present_ms"] = presentMs / frames;
    state.counters["draw_calls"] = drawCalls / frames;
}

// One battle frame drawn through the SDL renderer, as a player's frame is.
void BM_BattleWithBullets(benchmark::State& state) { RunBulletFrames(state, true); }
// A frame of thousands takes a fifth of a second to rasterise: two seconds give enough of them.
BENCHMARK(BM_BattleWithBullets)->Arg(300)->Arg(3000)->Arg(9000)->MinTime(2)->Unit(benchmark::kMillisecond);

// The game's part of the same frame alone, without SDL's rasterising.
void BM_StepAndCollectWithBullets(benchmark::State& state) { RunBulletFrames(state, false); }
BENCHMARK(BM_StepAndCollectWithBullets)->Arg(300)->Arg(3000)->Arg(9000)->Unit(benchmark::kMillisecond);

// Reads through more memory than the caches hold, so that what was read before is gone from them.
class CacheEvictor {
public:
    void Evict() {
        for (std::size_t at = 0; at < _room.size(); at += engine::CacheLine) _room[at] = static_cast<char>(_room[at] + 1);
        benchmark::ClobberMemory();
    }

private:
    std::vector<char> _room = std::vector<char>(std::size_t{96} << 20);
};

// Ends 100 bullets picked across everything alive the way play ends them: marked during a
// frame, destroyed at its end. Only the end of the frame is timed, from the last drawing hook
// to the step's return, so the cost per bullet shows whether it grows with the number alive.
// With `cold`, the caches are emptied right before that end, so nothing a bullet holds is in
// them however many are alive: the cost then differs only by the work the number alive brings.
void EndBullets(benchmark::State& state, bool cold) {
    constexpr std::size_t Ended = 100;
    ScratchPreferences prefs;
    if (!prefs.Made()) return state.SkipWithError("cannot make a preferences folder");
    BulletBattle battle;
    if (!battle.Ready()) return state.SkipWithError("the battle did not start");
    const auto count = static_cast<std::size_t>(state.range(0));
    engine::World& world = battle.World();
    battle.Refill(count);
    world.Step(Frame);

    CacheEvictor evictor;
    Clock::time_point endStarted;
    const std::uint64_t hook = world.AddHook(engine::FramePhase::Draw, [&] {
        if (cold) evictor.Evict();
        endStarted = Clock::now();
    });
    auto alive = [&] { return std::ranges::count_if(battle.Bullets(), [](const auto& bullet) { return bool(bullet); }); };
    std::int64_t ended = 0;
    for (auto _ : state) {
        battle.Refill(count);
        auto& bullets = battle.Bullets();
        for (std::size_t i = 0; i < Ended; ++i)
            if (engine::SceneObject* bullet = bullets[(i * bullets.size()) / Ended].Get()) world.Destroy(*bullet);
        const auto before = alive();
        world.Step(Frame);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - endStarted).count());
        // Shots that reach the ring meanwhile end in the same place, and count.
        ended += before - alive();
    }
    world.RemoveHook(hook);
    state.SetItemsProcessed(ended);
}

void BM_EndBulletsInAFrame(benchmark::State& state) { EndBullets(state, false); }
BENCHMARK(BM_EndBulletsInAFrame)->Arg(300)->Arg(3000)->Arg(9000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_EndColdBulletsInAFrame(benchmark::State& state) { EndBullets(state, true); }
BENCHMARK(BM_EndColdBulletsInAFrame)->Arg(300)->Arg(3000)->Arg(9000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What one plain enemy shot takes from the heap: the blocks its creation allocates and the
// bytes still held once it flies, with 300 others alive. Each run fires 100 and ends them.
void BM_BulletFootprint(benchmark::State& state) {
    constexpr int Fired = 100;
    ScratchPreferences prefs;
    if (!prefs.Made()) return state.SkipWithError("cannot make a preferences folder");
    BulletBattle battle;
    if (!battle.Ready()) return state.SkipWithError("the battle did not start");
    engine::World& world = battle.World();
    battle.Refill(300);
    world.Step(Frame);

    std::vector<engine::SceneObject*> fired;
    fired.reserve(Fired);
    std::int64_t allocations = 0, liveBytes = 0;
    for (auto _ : state) {
        fired.clear();
        bench::HeapCount& heapCount = bench::HeapCount::OfThisThread();
        heapCount = {true, 0, 0, 0};
        for (int i = 0; i < Fired; ++i) fired.push_back(&battle.Fire());
        heapCount.on = false;
        allocations += heapCount.allocations;
        liveBytes += heapCount.liveBytes;
        for (engine::SceneObject* bullet : fired) world.DestroyImmediate(*bullet);
        // A frame between runs, so the world's lists drop the ended ones as they do in play.
        state.PauseTiming();
        world.Step(Frame);
        battle.Refill(300);
        state.ResumeTiming();
    }
    const auto bullets = static_cast<double>(state.iterations()) * Fired;
    state.counters["allocations_per_bullet"] = static_cast<double>(allocations) / bullets;
    state.counters["bytes_per_bullet"] = static_cast<double>(liveBytes) / bullets;
    state.SetItemsProcessed(state.iterations() * Fired);
}
BENCHMARK(BM_BulletFootprint)->Unit(benchmark::kMicrosecond);

}  // namespace
