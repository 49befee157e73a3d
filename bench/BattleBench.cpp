#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/GameSetup.h"
#include "content/GameScene.h"
#include "engine/HeadlessInput.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/control/InputType.h"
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

// Plays a level with neither side able to lose hit points, so the battle goes on
// for as many frames as the measurement takes. The boss is brought down to a share
// of its hit points a point at a time, so that it passes through every phase.
// `hold` puts fingers down before the warm-up.
void MeasureFrames(benchmark::State& state, app::LevelChoice level, float healthShare,
                   const std::function<void(engine::HeadlessInput&)>& hold = {}) {
    engine::World world;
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

    for (auto _ : state) world.Step(Frame);
    state.counters["bullets"] = liveBullets;
    state.counters["phase"] = phase;
}

void MeasureWithFreshPreferences(benchmark::State& state, app::LevelChoice level, float healthShare,
                                 std::optional<control::InputType> inputType = {},
                                 const std::function<void(engine::HeadlessInput&)>& hold = {}) {
    std::string prefs = (std::filesystem::temp_directory_path() / "ringbound-bench-XXXXXX").string();
    if (!::mkdtemp(prefs.data())) return state.SkipWithError("cannot make a preferences folder");
    engine::Preferences::Open(prefs);
    if (inputType) preferences::SettingsPrefs::SetControllerType(*inputType);
    MeasureFrames(state, level, healthShare, hold);
    std::error_code ignored;
    std::filesystem::remove_all(prefs, ignored);
}

// One frame of the cat mage's hardest phase: volleys in flight, the player shooting from its cell.
void BM_CatLastPhaseFrame(benchmark::State& state) { MeasureWithFreshPreferences(state, CatLevel, CatHealthShare); }
BENCHMARK(BM_CatLastPhaseFrame);

// The same with a finger resting on the virtual joystick in its neutral zone and another
// on the screen: the touch controllers and the joystick at work every frame.
void BM_CatLastPhaseFrameWithJoystickHeld(benchmark::State& state) {
    MeasureWithFreshPreferences(state, CatLevel, CatHealthShare, control::InputType::Joystick,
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

}  // namespace
