#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameInput.h"
#include "app/GameVersion.h"
#include "app/Replay.h"
#include "app/ReplayCommand.h"
#include "app/SimCommand.h"
#include "engine/Input.h"
#include "engine/StepGrid.h"
#include "SimRig.h"

namespace {

using app::FrameInput;
using app::Replay;
using app::ReplayError;
using sim_rig::ScratchFolder;

// Runs sim and returns its exit code, its standard output kept in `output`.
int RunSim(std::vector<std::string> options, std::string* output = nullptr) {
    app::Command sim = app::MakeSimCommand();
    ::testing::internal::CaptureStdout();
    int code = 0;
    try {
        code = sim.run(app::CommandLine::Parse(options, sim.options));
    } catch (...) {
        ::testing::internal::GetCapturedStdout();
        throw;
    }
    std::string printed = ::testing::internal::GetCapturedStdout();
    if (output) *output = printed;
    return code;
}

TEST(FrameInput, EveryWayAKeyCanChangeInAFrameIsWrittenBackTheSame) {
    // Held before, then the frame's press and release flags and the key's state after it.
    for (bool before : {false, true})
        for (bool pressed : {false, true})
            for (bool released : {false, true})
                for (bool after : {false, true}) {
                    // Only changes a real frame can hold: a key that did not go down or up keeps its state.
                    if (!pressed && !released && before != after) continue;
                    if (pressed != released && (after != pressed || before == after)) continue;
                    SCOPED_TRACE(testing::Message() << before << pressed << released << after);
                    FrameInput was, now;
                    was.held = before ? 1u : 0u;
                    now.held = after ? 1u : 0u;
                    now.pressed = pressed ? 1u : 0u;
                    now.released = released ? 1u : 0u;
                    engine::Input input;
                    was.ApplyTo(input, FrameInput{});
                    now.ApplyTo(input, was);
                    FrameInput read = FrameInput::Capture(input, {});
                    EXPECT_EQ(read.held, now.held);
                    EXPECT_EQ(read.pressed, now.pressed);
                    EXPECT_EQ(read.released, now.released);
                }
}

TEST(Replay, RecordedRunsOfEveryLevelPlayBackAsRecorded) {
    ScratchFolder folder;
    // The bot on each level, the keys and fingers of scripts, and one whole battle to its end.
    struct Run {
        std::vector<std::string> options;
    };
    std::vector<Run> runs;
    for (const char* level : {"0:0", "0:1", "0:2", "1:0", "1:1", "1:2", "2:0", "2:1", "3:0"})
        runs.push_back({{"--level", level, "--bot", "--seed", "3", "--until", "12"}});
    runs.push_back({{"--level", "0:1", "--keys", "A@1.0-1.5,D@3,D@3.5-4.2,Left@6", "--until", "8"}});
    runs.push_back({{"--level", "1:0", "--input", "joystick", "--touches", "0@1.0-2.5:0.2,0.3>0.1,0.3", "--until", "4"}});
    runs.push_back({{"--level", "0:0", "--bot", "--seed", "1"}});
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::string file = folder / ("run" + std::to_string(i) + ".replay");
        auto options = runs[i].options;
        SCOPED_TRACE(testing::PrintToString(options));
        options.insert(options.end(), {"--record", file});
        std::string recorded, replayed;
        ASSERT_EQ(RunSim(options, &recorded), 0);
        ASSERT_EQ(RunSim({"--replay", file}, &replayed), 0) << replayed;
        EXPECT_NE(replayed.find("replay matches"), std::string::npos) << replayed;
        // The summary's outcome, grade and hits are those of the recorded run.
        auto summary = [](const std::string& text) { return text.substr(0, text.find(" game_seconds")); };
        EXPECT_EQ(summary(replayed), summary(recorded));
        Replay replay = Replay::Read(file);
        EXPECT_FALSE(replay.inputs.empty());
        if (i == runs.size() - 1) {
            EXPECT_EQ(replay.outcome, "win");
        }
    }
}

TEST(Replay, AStepMovedByOneFrameIsCaughtAtTheFrameItShows) {
    ScratchFolder folder;
    std::string file = folder / "keys.replay";
    ASSERT_EQ(RunSim({"--level", "0:0", "--keys", "A@1.0-1.1,D@2.0-2.1", "--until", "4", "--record", file}), 0);
    Replay replay = Replay::Read(file);
    // The press of D, one frame later.
    auto press = std::find_if(replay.inputs.begin(), replay.inputs.end(), [](const auto& entry) {
        return entry.second.pressed == 2u;  // D
    });
    ASSERT_NE(press, replay.inputs.end());
    std::int64_t frame = press->first;
    ASSERT_GT(std::next(press)->first, frame + 1);
    ++press->first;
    std::string shifted = folder / "shifted.replay";
    replay.Write(shifted);
    std::string output;
    EXPECT_EQ(RunSim({"--replay", shifted}, &output), 3);
    auto at = output.find("replay diverged at frame ");
    ASSERT_NE(at, std::string::npos) << output;
    // The step shows once the hero reaches the next cell, a step's length (a few frames) after the key.
    std::int64_t named = std::stoll(output.substr(at + 25));
    EXPECT_GE(named, frame);
    EXPECT_LE(named, frame + 15);
    EXPECT_NE(output.find("player_cell"), std::string::npos) << output;
}

// The frame steps a replay keeps: a step of the nominal step's grid is one symbol near it and
// three farther off, any other comes back with the same bits; so do the steps the real-time
// loop rounds a jittery clock to.
TEST(Replay, FrameStepsOnTheGridTakeOneOrThreeCharactersAndAnyOtherComesBackExactly) {
    using engine::StepGrid;
    const StepGrid grid(1.0f / 60);
    auto keptSteps = [](const Replay& replay) {
        return nlohmann::json::parse(replay.ToText()).at("deltas").get<std::string>();
    };
    auto bits = [](const std::vector<float>& steps) {
        std::vector<std::uint32_t> out;
        for (float step : steps) out.push_back(std::bit_cast<std::uint32_t>(step));
        return out;
    };
    Replay replay;
    replay.version = app::GameVersion;
    replay.nominalDelta = grid.Nominal();
    for (int k = -StepGrid::Reach; k <= StepGrid::Reach; ++k) replay.deltas.push_back(grid.At(k));
    for (int k : {StepGrid::Reach + 1, -StepGrid::Reach - 1, -100, 500, StepGrid::WideReach})
        replay.deltas.push_back(grid.At(k));
    const float offGrid[] = {std::nextafter(grid.At(5), 1.0f), grid.At(0) + 0.5f * StepGrid::Tenth,
                             grid.At(StepGrid::WideReach) + 0.01f, 0.0f, 1.0f / 3, 1e-40f};
    replay.deltas.insert(replay.deltas.end(), std::begin(offGrid), std::end(offGrid));
    replay.deltas.insert(replay.deltas.end(), 5, grid.At(-2));
    replay.deltas.insert(replay.deltas.end(), 4, offGrid[0]);
    replay.deltas.insert(replay.deltas.end(), 4, grid.At(40));
    replay.deltas.insert(replay.deltas.end(), 3, grid.At(7));
    // 63 symbols, five wide steps of 3 characters, six escapes of 9, runs where shorter: a symbol
    // and "*5;", an escape and "*4;", a wide step and "*4;", and three symbols.
    EXPECT_EQ(keptSteps(replay).size(), 63u + 5 * 3 + 6 * 9 + (1 + 3) + (9 + 3) + (3 + 3) + 3);
    EXPECT_EQ(bits(Replay::FromText(replay.ToText(), "steps").deltas), bits(replay.deltas));

    struct Jitter {
        double spread;
        std::size_t mostCharacters;  // a frame
    };
    for (Jitter jitter : {Jitter{0.002, 1}, Jitter{0.012, 3}}) {
        SCOPED_TRACE(jitter.spread);
        std::mt19937 random(3);
        double carry = 0;
        replay.deltas.clear();
        for (int i = 0; i < 600; ++i)
            replay.deltas.push_back(grid.Round(
                std::uniform_real_distribution(1.0 / 60 - jitter.spread, 1.0 / 60 + jitter.spread)(random), carry));
        const std::string kept = keptSteps(replay);
        EXPECT_EQ(kept.find('~'), std::string::npos) << kept;
        EXPECT_LE(kept.size(), replay.deltas.size() * jitter.mostCharacters);
        EXPECT_EQ(bits(Replay::FromText(replay.ToText(), "steps").deltas), bits(replay.deltas));
    }
}

TEST(Replay, ADamagedOrForeignReplayIsRefusedWithWhatIsWrong) {
    ScratchFolder folder;
    std::string file = folder / "good.replay";
    ASSERT_EQ(RunSim({"--level", "0:0", "--bot", "--until", "2", "--record", file}), 0);
    std::string text = sim_rig::ReadFile(file);

    Replay foreign = Replay::FromText(text, file);
    foreign.version = "0.9.1";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> named;
    };
    std::string flipped = text;
    flipped[text.find("\"deltas\":\"") + 10] ^= 1;
    const Case cases[] = {
        {"cut short", text.substr(0, text.size() / 2), {"bad.replay", "damaged"}},
        {"a byte changed", flipped, {"bad.replay", "checksum"}},
        {"empty", "", {"bad.replay", "damaged"}},
        {"not a replay", R"({"grades":[1,2]})", {"bad.replay", "not a Ringbound replay"}},
        {"another version", foreign.ToText(), {"bad.replay", "version 0.9.1", std::string("version ") + app::GameVersion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bad = folder / "bad.replay";
        std::FILE* out = std::fopen(bad.c_str(), "wb");
        std::fwrite(c.text.data(), 1, c.text.size(), out);
        std::fclose(out);
        try {
            RunSim({"--replay", bad});
            ADD_FAILURE() << "played";
        } catch (const ReplayError& e) {
            for (const auto& word : c.named) EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << e.what();
        }
        // The replay window refuses it the same way, before any window opens.
        app::Command window = app::MakeReplayCommand();
        try {
            window.run(app::CommandLine::Parse({"--file", bad}, window.options));
            ADD_FAILURE() << "played in a window";
        } catch (const ReplayError& e) {
            for (const auto& word : c.named) EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Replay::Read(folder / "missing.replay"), ReplayError);
}

}  // namespace
