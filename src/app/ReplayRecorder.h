#pragma once

#include <cstdint>
#include <optional>

#include "app/FrameInput.h"
#include "app/LevelChoice.h"
#include "app/Replay.h"
#include "app/ReplayWatch.h"

namespace engine {
class World;
}

namespace app {

// Records one battle at the platform's edge: the frame steps handed to the world and
// the input the game read in each frame, after every backend and tool wrote theirs.
// Made right before the battle's first frame, with the seed the game's random numbers
// were just given; or, in a run that goes from battle to battle, as the battle's scene is
// built at the end of a frame, which becomes the replay's first (`current` is the input
// read in it, `start` how the battle's scene was seeded and when).
class ReplayRecorder {
public:
    ReplayRecorder(engine::World& world, LevelChoice level, std::uint64_t seed, bool welcome,
                   std::optional<int> practicePhase);
    ReplayRecorder(engine::World& world, LevelChoice level, std::uint64_t seed, bool welcome,
                   std::optional<int> practicePhase, Replay::BattleStart start, FrameInput current);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // After each world step.
    void AfterStep() { _watch.AfterFrame(); }

    // The replay so far, ended as given.
    Replay Finish(const std::string& outcome, const std::string& grade, int hits) const;

    // The stored preferences a battle plays by: everything but progress (grades, records).
    static nlohmann::json Settings();
    // Stores recorded settings into the preferences, each as the kind it was.
    static void RestoreSettings(const nlohmann::json& settings);

private:
    void Capture();
    void Begin(LevelChoice level, std::uint64_t seed, bool welcome, std::optional<int> practicePhase);

    engine::World& _world;
    Replay _replay;
    FrameInput _last;
    ReplayWatch _watch;
    std::uint64_t _inputHook = 0;
};

}  // namespace app
