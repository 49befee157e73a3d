/*
 * Records a battle from the building of its scene until its outcome, and hands the finished replay
 * to the folder. The scene-building notice seeds the battle and starts a recorder; the
 * end-of-frame hook steps it, then looks for an outcome. A battle left for another scene moves to
 * _leaving, gets one last step and is kept with the outcome "none".
 */
#include "app/ReplayKeeper.h"

#include <random>

#include "app/BattleObserver.h"
#include "app/FrameInput.h"
#include "content/BattleOptions.h"
#include "content/GameScene.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "game/attacks/bullets/RandomSprite.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace app {

namespace {

std::uint64_t FreshSeed() {
    std::random_device entropy;
    // Each draw gives an unsigned int, so two of them fill the 64 bits.
    return (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
}

}  // namespace

ReplayKeeper::ReplayKeeper(engine::World& world, const BattleObserver& observer, ReplayFolder folder)
    : _world(world), _observer(observer), _folder(std::move(folder)) {
    world.Scenes().ObserveSceneBuilding().Subscribe([this](const std::string& scene) { OnSceneBuilding(scene); })
        .AddTo(_subscriptions);
    _endHook = world.AddHook(engine::FramePhase::EndOfFrame, [this] { AfterFrame(); });
}

// The hook captures this, so it is removed before anything else. Keep logs standard exceptions,
// which must not leave a destructor.
ReplayKeeper::~ReplayKeeper() {
    _world.RemoveHook(_endHook);
    if (_leaving) Keep(*_leaving, "none", "");
    if (_recorder) Keep(*_recorder, "none", "");
}

void ReplayKeeper::OnSceneBuilding(const std::string& scene) {
    // Comes before the scene's name is checked, so that leaving for a scene without a battle ends
    // the recording too.
    if (_recorder) _leaving = std::move(_recorder);
    if (scene != content::GameScene::Name) return;
    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    // Without the list there is no level to file the battle under, so it goes unrecorded.
    if (!levels) return;
    // The seeds the battle's objects are about to be made with.
    const std::uint64_t seed = FreshSeed();
    const Replay::BattleStart start{.spriteSeed = FreshSeed(), .clock = _world.GetClock().Read()};
    engine::Random::Seed(seed);
    attacks::bullets::RandomSprite::Seed(start.spriteSeed);
    const auto& options = _world.Service<content::BattleOptions>();
    const bool welcome = options.welcome == content::BattleOptions::Welcome::FirstBattle && !options.welcomed;
    _hitsBefore = _observer.PlayerHits();
    // The frame ending now, whose end builds the battle, is the replay's first.
    _recorder = std::make_unique<ReplayRecorder>(
        _world, LevelChoice{levels->GetCurrentEnemyGroupId(), levels->GetCurrentEnemyId()}, seed, welcome,
        levels->PracticePhase(), start,
        FrameInput::Capture(_world.GetInput(), _world.Service<engine::Screen>().Size()));
}

void ReplayKeeper::AfterFrame() {
    if (_leaving) {
        _leaving->AfterStep();
        Keep(*_leaving, "none", "");
        _leaving.reset();
    }
    if (!_recorder) return;
    _recorder->AfterStep();
    // Asked only after the step, so that the frame that decides the battle is part of its replay.
    if (_observer.GetOutcome() == BattleObserver::Outcome::None) return;
    Keep(*_recorder, BattleObserver::OutcomeName(_observer.GetOutcome()), _observer.Grade());
    // Once let go, a decided battle records no further frames and is not kept a second time when
    // its scene is left or the keeper is destroyed.
    _recorder.reset();
}

void ReplayKeeper::Keep(ReplayRecorder& recorder, const std::string& outcome, const std::string& grade) {
    // A replay that cannot be written costs only itself: the game goes on with a warning in the
    // log.
    try {
        _folder.Keep(recorder.Finish(outcome, grade, _observer.PlayerHits() - _hitsBefore));
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("replays: ") + error.what());
    }
}

}  // namespace app
