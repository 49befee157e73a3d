#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameSetup.h"
#include "content/GameScene.h"
#include "engine/HeadlessInput.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/enemy/basis/EnemyBase.h"
#include "rx/SubscriptionBag.h"

namespace {

constexpr float Frame = 1.0f / 60;
constexpr app::LevelChoice CatLevel{0, 1};
// Below the cat's last threshold of 40 %: only spike volleys, one every 0.76 s.
constexpr float CatHealthShare = 0.3f;
// Long enough for volleys and the player's shots to fill the air.
constexpr int WarmUpFrames = 3 * 60;

// Plays the cat's level with neither side able to lose hit points, so the battle goes on
// for as many frames as the measurement takes.
void MeasureCatFrames(benchmark::State& state) {
    engine::World world;
    engine::HeadlessInput input;
    world.SetInputBackend(&input);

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

    app::GameSetup::Open(world, content::GameScene::Name, CatLevel);
    world.Step(Frame);  // the start scene hands over to the battle
    if (!controller) return state.SkipWithError("the battle did not start");
    controller->WaitForEnemyInit().First().Subscribe([&](const engine::Ref<enemy::basis::EnemyBase>& cat) {
        cat->ObservePhase().Subscribe([&](float threshold) { phase = threshold; }).AddTo(watches);
        common::Health& health = *cat->health;
        health.Damage(health.HealthCount() - static_cast<int>(health.maxHealth * CatHealthShare), false);
        health.SetBlockDamage(true);
    }).AddTo(watches);
    controller->PlayerHealth().SetBlockDamage(true);
    for (int i = 0; i < WarmUpFrames; ++i) world.Step(Frame);
    if (phase >= 1) return state.SkipWithError("the cat is not in its last phase");

    for (auto _ : state) world.Step(Frame);
    state.counters["bullets"] = liveBullets;
}

// One frame of the cat mage's hardest phase: volleys in flight, the player shooting from its cell.
void BM_CatLastPhaseFrame(benchmark::State& state) {
    std::string prefs = (std::filesystem::temp_directory_path() / "ringbound-bench-XXXXXX").string();
    if (!::mkdtemp(prefs.data())) return state.SkipWithError("cannot make a preferences folder");
    engine::Preferences::Open(prefs);
    MeasureCatFrames(state);
    std::error_code ignored;
    std::filesystem::remove_all(prefs, ignored);
}
BENCHMARK(BM_CatLastPhaseFrame);

}  // namespace
