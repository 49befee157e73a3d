#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/FrameInput.h"
#include "app/LevelChoice.h"
#include "engine/Clock.h"

namespace app {

// A replay that cannot be used: damaged, of another version, or unreadable. The
// message names the file and what is wrong.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One battle as it was played, enough to play it again exactly: the build's version,
// the seed of the game's random numbers, the stored settings it started with, each
// frame's time step, the input of every frame that differs from the frame before it
// (FrameInput::Continued), what the battle showed as it went (the checks) and how it ended.
struct Replay {
    static constexpr const char* Format = "ringbound-replay";

    // A moment worth comparing: something of the battle took a new value in a frame.
    struct Check {
        std::int64_t frame = 0;
        std::string what;  // "player_health", "boss_health", "player_cell", "phase"
        double value = 0;
        bool operator==(const Check&) const = default;
    };

    // Where a battle recorded in the middle of a run began: its scene was built with the
    // shared random numbers seeded with `seed`, the bullet pictures' with `spriteSeed`, and
    // the clock where it stood. A replay of a fresh run (sim) has none: it was seeded at the start.
    struct BattleStart {
        std::uint64_t spriteSeed = 0;
        engine::Clock::Reading clock;
    };

    std::string version;
    LevelChoice level;
    std::uint64_t seed = 0;
    std::optional<BattleStart> battleStart;
    // The battle opened with its welcome panel.
    bool welcome = false;
    // A practice battle's phase.
    std::optional<int> practicePhase;
    // The preferences that are no progress (input type, joystick, sound...), as they were.
    nlohmann::json settings = nlohmann::json::object();
    // The usual frame step; frames that took another one say so.
    float nominalDelta = 1.0f / 60;
    std::vector<float> deltas;
    // The input of frame `first`, for every frame whose input is not the one before it continued.
    std::vector<std::pair<std::int64_t, FrameInput>> inputs;
    std::vector<Check> checks;
    std::string outcome;  // "win", "loss", "none"
    std::string grade;    // "Gold"... for a win, else empty
    int hits = 0;

    std::int64_t FrameCount() const { return static_cast<std::int64_t>(deltas.size()); }

    std::string ToText() const;
    // Writes the replay in place of `path` through a temp file beside it, so a reader
    // sees the old or the new one whole. Throws std::runtime_error when it could not.
    void Write(const std::filesystem::path& path) const;
    // Throws ReplayError naming the file and what is wrong; one of another version
    // names both versions.
    static Replay Read(const std::filesystem::path& path);
    static Replay FromText(const std::string& text, const std::string& name);
};

}  // namespace app
