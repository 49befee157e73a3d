/*
 * Builds a replay while the battle runs. A hook in the world's input phase appends each frame's
 * step and, when it changed, the input read; AfterStep then lets the watch note what the frame
 * did. Both constructors go through Begin, which stores the battle's facts and sets the hook, and
 * Finish puts the notes and the result into a copy.
 */
#include "app/ReplayRecorder.h"

#include <string_view>

#include "app/GameVersion.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/enemy/common/enemiesList/LevelRecords.h"

namespace app {

ReplayRecorder::ReplayRecorder(engine::World& world, LevelChoice level, std::uint64_t seed, bool welcome,
                               std::optional<int> practicePhase)
    : _world(world), _watch(world, world.GetClock().FrameCount()) {
    Begin(level, seed, welcome, practicePhase);
}

// The frame under way belongs to this battle, so the watch's origin lies one before the current
// frame count.
ReplayRecorder::ReplayRecorder(engine::World& world, LevelChoice level, std::uint64_t seed, bool welcome,
                               std::optional<int> practicePhase, Replay::BattleStart start, FrameInput current)
    : _world(world), _watch(world, world.GetClock().FrameCount() - 1) {
    Begin(level, seed, welcome, practicePhase);
    _replay.battleStart = start;
    // The hook set in Begin first fires in the next frame, so this frame's step and input are
    // entered by hand as frame 0.
    _replay.deltas.push_back(world.GetClock().UnscaledDeltaTime());
    _replay.inputs.emplace_back(0, current);
    _last = std::move(current);
}

void ReplayRecorder::Begin(LevelChoice level, std::uint64_t seed, bool welcome, std::optional<int> practicePhase) {
    _replay.version = GameVersion;
    _replay.level = level;
    _replay.seed = seed;
    _replay.welcome = welcome;
    _replay.practicePhase = practicePhase;
    _replay.nominalDelta = _world.GetClock().NominalStep();
    _replay.settings = Settings();
    // After the backend's poll and every tool that writes input in the same phase.
    _inputHook = _world.AddHook(engine::FramePhase::Input, [this] { Capture(); });
}

// The hook holds `this`, so it must go before the recorder does.
ReplayRecorder::~ReplayRecorder() { _world.RemoveHook(_inputHook); }

nlohmann::json ReplayRecorder::Settings() {
    using enemy::common::enemiesList::EnemiesList;
    using enemy::common::enemiesList::LevelRecords;
    nlohmann::json settings = nlohmann::json::object();
    for (const auto& [key, value] : engine::Preferences::Instance().Values().items()) {
        std::string_view name = key;
        if (name.starts_with(EnemiesList::EnemiesSaveKey) || name.starts_with(LevelRecords::SaveKey)) continue;
        settings[key] = value;
    }
    return settings;
}

void ReplayRecorder::RestoreSettings(const nlohmann::json& settings) {
    auto& preferences = engine::Preferences::Instance();
    for (const auto& [key, value] : settings.items()) {
        // is_number() also holds for integers, so they are tested first: 3 is stored as an int,
        // 3.0 as a float. Values that are neither number nor string are passed over.
        if (value.is_number_integer()) preferences.SetInt(key, value.get<int>());
        else if (value.is_number()) preferences.SetFloat(key, value.get<float>());
        else if (value.is_string()) preferences.SetString(key, value.get<std::string>());
    }
}

void ReplayRecorder::Capture() {
    const engine::Clock& clock = _world.GetClock();
    // The nominal step is taken again as the battle's first frame of its own is stepped:
    // building the battle's scene may have changed it (a battle asks a fast display for fewer frames).
    if (_replay.FrameCount() == (_replay.battleStart ? 1 : 0)) _replay.nominalDelta = clock.NominalStep();
    _replay.deltas.push_back(clock.UnscaledDeltaTime());
    FrameInput now = FrameInput::Capture(_world.GetInput(), _world.Service<engine::Screen>().Size());
    std::int64_t frame = _replay.FrameCount() - 1;
    // Inputs are kept sparsely: a frame that only continues the last one adds no entry. An input
    // begun in frame 10 and held through 14 gives one entry at 10, and its release one at 15.
    if (frame == 0 || !(now == _last.Continued())) _replay.inputs.emplace_back(frame, now);
    _last = std::move(now);
}

Replay ReplayRecorder::Finish(const std::string& outcome, const std::string& grade, int hits) const {
    // Working on a copy leaves the recording itself as it was, so it can go on afterwards.
    Replay replay = _replay;
    replay.checks = _watch.Checks();
    replay.outcome = outcome;
    replay.grade = grade;
    replay.hits = hits;
    return replay;
}

}  // namespace app
