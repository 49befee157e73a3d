/*
 * Drives a world from a recording. The constructor puts the recorded input in place, Open starts
 * the scene, StepFrame runs one frame at a time until the end or the first difference, and Verdict
 * sums up. The replay is held by reference and must outlive this object.
 */
#include "app/ReplayedBattle.h"

#include "app/GameSetup.h"
#include "content/BattleOptions.h"
#include "content/GameScene.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/attacks/bullets/RandomSprite.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace app {

ReplayedBattle::ReplayedBattle(engine::World& world, const Replay& replay)
    : _world(world), _replay(replay), _input(world, replay), _watch(world, world.GetClock().FrameCount()) {
    world.SetInputBackend(&_input);
    if (!replay.battleStart) return;
    // A battle recorded in a longer run began with its scene's building; it begins so again.
    world.Scenes().ObserveSceneBuilding().Subscribe([this](const std::string& scene) {
        // Only the first building of the battle's scene is seeded; other scenes fail the name test
        // and leave `_started` untouched.
        if (scene != content::GameScene::Name || std::exchange(_started, true)) return;
        engine::Random::Seed(_replay.seed);
        attacks::bullets::RandomSprite::Seed(_replay.battleStart->spriteSeed);
        _world.GetClock().Restore(_replay.battleStart->clock);
    }).AddTo(_subscriptions);
}

// The backend is a member, so the world must let go of it here.
ReplayedBattle::~ReplayedBattle() { _world.SetInputBackend(nullptr); }

void ReplayedBattle::Open() {
    if (_replay.welcome) _world.Service<content::BattleOptions>().welcome = content::BattleOptions::Welcome::FirstBattle;
    GameSetup::Open(_world, content::GameScene::Name, _replay.level);
    if (_replay.practicePhase)
        enemy::common::enemiesList::EnemiesList::Instance()->SetPracticePhase(_replay.practicePhase);
}

bool ReplayedBattle::StepFrame() {
    if (Ended()) return false;
    // A window's loop hands its own input to the world; the recorded input plays here.
    _world.SetInputBackend(&_input);
    _world.Step(_replay.deltas[static_cast<std::size_t>(_frame)]);
    ++_frame;
    _watch.AfterFrame();
    // A difference found here makes Ended() true, so no later frame is stepped and the notes stay
    // as they were for Verdict.
    _divergence = _watch.FirstDifference(_replay.checks, false);
    return true;
}

std::optional<std::string> ReplayedBattle::Verdict(const std::string& outcome, const std::string& grade,
                                                   int hits) const {
    // Without an earlier difference, recorded notes that never came now count too.
    std::optional<std::string> divergence = _divergence ? _divergence : _watch.FirstDifference(_replay.checks, true);
    if (divergence)
        return "replay diverged at frame " + std::to_string(_watch.DifferenceFrame(_replay.checks)) + ": " + *divergence;
    auto differs = [&](const char* what, const std::string& now, const std::string& was) -> std::optional<std::string> {
        if (now == was) return std::nullopt;
        return "replay diverged at frame " + std::to_string(_replay.FrameCount()) + ": " + what + " " + now +
               ", recorded " + was;
    };
    // Reached only when all notes match; the first of outcome, grade and hits to differ is
    // reported, at the replay's frame count.
    if (auto d = differs("outcome", outcome, _replay.outcome)) return d;
    if (auto d = differs("grade", grade, _replay.grade)) return d;
    return differs("hits", std::to_string(hits), std::to_string(_replay.hits));
}

}  // namespace app
