#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "HeapCount.h"
#include "app/GameSetup.h"
#include "content/GameScene.h"
#include "engine/HeadlessInput.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/data/InputType.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/preferences/SettingsPrefs.h"
#include "rx/SubscriptionBag.h"

namespace {

constexpr float Frame = 1.0f / 60;
constexpr app::LevelChoice CatLevel{0, 1};
// Below the cat's last threshold of 40 %: only spike volleys, one every 0.76 s.
constexpr float CatHealthShare = 0.3f;
constexpr app::LevelChoice FlameLevel{0, 2};
constexpr app::LevelChoice FrogLevel{1, 0};
constexpr app::LevelChoice RockLevel{1, 1};
constexpr app::LevelChoice LichLevel{3, 0};
// Below the last thresholds of the flame (35 %), frog (30 %) and rock (15 %) mages.
constexpr float LastPhaseHealthShare = 0.1f;
// Long enough for volleys and the player's shots to fill the air.
constexpr int WarmUpFrames = 3 * 60;
// A phone's screen, for the battles drawn as well.
constexpr int DrawnWidth = 540, DrawnHeight = 960;

// What the measured frames take from the heap on the thread that runs the world: each block the C
// library hands out during the frame's world.Step (malloc, calloc, aligned_alloc, posix_memalign, a
// realloc of no block, and so every operator new); blocks given back are not counted. Reported
// over all measured frames (allocs_per_frame) and over the quiet ones, those in which no component
// was made (no bullet, no effect, nothing else), which steady play should not allocate in
// (allocs_per_quiet_frame, and most_allocs_in_a_quiet_frame for the worst of them). SDL's own
// allocations are counted apart (see HeapCount::TellSdlApart).
class FrameAllocations {
public:
    explicit FrameAllocations(engine::World& world) {
        world.ObserveComponentCreated().Subscribe([this](engine::Component*) { _made = true; }).AddTo(_watch);
    }
    void BeginFrame() {
        _made = false;
        bench::HeapCount::OfThisThread() = {true, 0, 0, 0};
    }
    void EndFrame() {
        bench::HeapCount& count = bench::HeapCount::OfThisThread();
        count.on = false;
        ++_frames;
        _all += count.allocations - count.sdlAllocations;
        _sdl += count.sdlAllocations;
        if (!_made) {
            ++_quietFrames;
            _quiet += count.allocations - count.sdlAllocations;
            _mostInAQuietFrame = std::max(_mostInAQuietFrame, count.allocations - count.sdlAllocations);
        }
    }
    void Report(benchmark::State& state) const {
        auto per = [](std::int64_t n, std::int64_t frames) { return frames ? static_cast<double>(n) / frames : 0.0; };
        state.counters["allocs_per_frame"] = per(_all, _frames);
        state.counters["allocs_per_quiet_frame"] = per(_quiet, _quietFrames);
        state.counters["most_allocs_in_a_quiet_frame"] = static_cast<double>(_mostInAQuietFrame);
        state.counters["quiet_frames_share"] = per(_quietFrames, _frames);
        state.counters["sdl_allocs_per_frame"] = per(_sdl, _frames);
    }

private:
    rx::SubscriptionBag _watch;
    bool _made = false;
    std::int64_t _frames = 0, _all = 0, _sdl = 0, _quietFrames = 0, _quiet = 0, _mostInAQuietFrame = 0;
};

// Plays a level with neither side able to lose hit points, so the battle goes on
// for as many frames as the measurement takes. The boss is brought down to a share
// of its hit points a point at a time, so that it passes through every phase.
// `hold` puts fingers down before the warm-up; `drawn` draws every frame through SDL's software
// renderer at a phone's size, as a window would.
void MeasureFrames(benchmark::State& state, app::LevelChoice level, float healthShare,
                   const std::function<void(engine::HeadlessInput&)>& hold = {}, bool drawn = false) {
    std::optional<engine::sdl::SdlSession> session;
    if (drawn) {
        bench::HeapCount::TellSdlApart();
        session.emplace(engine::sdl::SdlSession::Mode::Offscreen);
    }
    engine::World world;
    std::optional<engine::sdl::SdlOffscreen> image;  // goes before the world it draws
    if (drawn) {
        world.Service<engine::Screen>().SetSize(DrawnWidth, DrawnHeight);
        image.emplace(DrawnWidth, DrawnHeight, engine::SpriteCatalog::Shared(), app::GameSetup::FontFile(),
                      app::GameSetup::BoldFontFile());
        image->Renderer().Attach(world);
    }
    engine::HeadlessInput input;
    world.SetInputBackend(&input);
    if (hold) hold(input);

    rx::SubscriptionBag watches;
    battle::GameController* controller = nullptr;
    int liveBullets = 0;
    float phase = 1;
    world.ObserveComponentCreated().Subscribe([&](engine::Component* c) {
        if (auto* created = dynamic_cast<battle::GameController*>(c)) controller = created;
        if (dynamic_cast<attacks::bullets::core::Bullet*>(c)) ++liveBullets;
    }).AddTo(watches);
    world.ObserveComponentDestroyed().Subscribe([&](engine::Component* c) {
        if (dynamic_cast<attacks::bullets::core::Bullet*>(c)) --liveBullets;
    }).AddTo(watches);

    app::GameSetup::Open(world, content::GameScene::Name, level);
    world.Step(Frame);  // the start scene hands over to the battle
    if (!controller) return state.SkipWithError("the battle did not start");
    engine::Ref<enemy::basis::EnemyBase> boss;
    controller->WaitForEnemyInit().First().Subscribe([&](const engine::Ref<enemy::basis::EnemyBase>& enemy) {
        boss = enemy;
        boss->ObservePhase().Subscribe([&](float threshold) { phase = threshold; }).AddTo(watches);
    }).AddTo(watches);
    controller->PlayerHealth().SetBlockDamage(true);
    world.Step(Frame);  // the boss follows its health from its first frame on
    if (!boss) return state.SkipWithError("the battle has no boss");
    common::Health& health = *boss->health;
    while (health.HealthCount() > static_cast<int>(health.maxHealth * healthShare)) health.Damage(1, false);
    health.SetBlockDamage(true);
    for (int i = 0; i < WarmUpFrames; ++i) world.Step(Frame);
    if (healthShare < 1 && phase >= 1) return state.SkipWithError("the boss is not in its last phase");

    FrameAllocations allocations(world);
    for (auto _ : state) {
        allocations.BeginFrame();
        world.Step(Frame);
        allocations.EndFrame();
    }
    allocations.Report(state);
    state.counters["bullets"] = liveBullets;
    state.counters["phase"] = phase;
}

void MeasureWithFreshPreferences(benchmark::State& state, app::LevelChoice level, float healthShare,
                                 std::optional<data::InputType> inputType = {},
                                 const std::function<void(engine::HeadlessInput&)>& hold = {}, bool drawn = false) {
    std::string prefs = (std::filesystem::temp_directory_path() / "ringbound-bench-XXXXXX").string();
    if (!::mkdtemp(prefs.data())) return state.SkipWithError("cannot make a preferences folder");
    engine::Preferences::Open(prefs);
    if (inputType) preferences::SettingsPrefs::SetControllerType(*inputType);
    MeasureFrames(state, level, healthShare, hold, drawn);
    std::error_code ignored;
    std::filesystem::remove_all(prefs, ignored);
}

// One frame of the cat mage's hardest phase: volleys in flight, the player shooting from its cell.
void BM_CatLastPhaseFrame(benchmark::State& state) { MeasureWithFreshPreferences(state, CatLevel, CatHealthShare); }
BENCHMARK(BM_CatLastPhaseFrame);

// The same with a finger resting on the virtual joystick in its neutral zone and another
// on the screen: the touch controllers and the joystick at work every frame.
void BM_CatLastPhaseFrameWithJoystickHeld(benchmark::State& state) {
    MeasureWithFreshPreferences(state, CatLevel, CatHealthShare, data::InputType::Joystick,
                                [](engine::HeadlessInput& input) {
                                    input.TouchDown(1, {270, 300});
                                    input.TouchDown(2, {400, 700});
                                });
}
BENCHMARK(BM_CatLastPhaseFrameWithJoystickHeld);

// The flame mage's circle of long flames burning round the ring.
void BM_FlameLastPhaseFrame(benchmark::State& state) {
    MeasureWithFreshPreferences(state, FlameLevel, LastPhaseHealthShare);
}
BENCHMARK(BM_FlameLastPhaseFrame);

// The frog mage's double spiral of flasks.
void BM_FrogLastPhaseFrame(benchmark::State& state) {
    MeasureWithFreshPreferences(state, FrogLevel, LastPhaseHealthShare);
}
BENCHMARK(BM_FrogLastPhaseFrame);

// The rock mage's inner wall of twelve rocks, its gaps and volleys.
void BM_RockLastPhaseFrame(benchmark::State& state) {
    MeasureWithFreshPreferences(state, RockLevel, LastPhaseHealthShare);
}
BENCHMARK(BM_RockLastPhaseFrame);

// The lich's first phase at full health: its fire sweep, random fires, the player's shots
// pushing its bar and the essences it drops.
void BM_LichFirstPhaseFrame(benchmark::State& state) { MeasureWithFreshPreferences(state, LichLevel, 1); }
BENCHMARK(BM_LichFirstPhaseFrame);

// The same drawn as well, its interface laid out and its sprites and texts handed to the renderer.
void BM_LichFirstPhaseDrawnFrame(benchmark::State& state) {
    MeasureWithFreshPreferences(state, LichLevel, 1, {}, {}, true);
}
BENCHMARK(BM_LichFirstPhaseDrawnFrame);

}  // namespace
