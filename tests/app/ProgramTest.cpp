#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Replay.h"
#include "app/ReplayFolder.h"
#include "app/SimRig.h"
#include "engine/Key.h"

namespace {

using sim_rig::ReadFile;
using sim_rig::ScratchFolder;

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the built program as a shell runs it, with its output kept in `folder`.
Outcome RunProgram(const ScratchFolder& folder, const std::string& arguments, const std::string& environment = "",
            const std::string& stdoutTo = "") {
    const std::string out = stdoutTo.empty() ? folder / "out.txt" : stdoutTo;
    const std::string command = environment + " " + RINGBOUND_BINARY_DIR "/ringbound " + arguments + " > " + out +
                                " 2> " + (folder / "err.txt") + " < /dev/null";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, stdoutTo.empty() ? ReadFile(out) : "",
            ReadFile(folder / "err.txt")};
}

TEST(Program, EveryCommandAnswersHelpWithItsOwnOptions) {
    ScratchFolder folder;
    struct Case {
        const char* arguments;
        const char* usage;
        const char* option;
    };
    for (Case c : {Case{"--help", "usage: ringbound [COMMAND]", "--campaign"}, Case{"sim --help", "ringbound sim", "--until"},
                   Case{"shot --help", "ringbound shot", "--at"}, Case{"balance --help", "ringbound balance", "--seeds"},
                   Case{"--prefs /nowhere --help", "usage: ringbound [OPTIONS]", "--prefs"},
                   Case{"sim --until 5 --help", "ringbound sim", "--bot"}}) {
        SCOPED_TRACE(c.arguments);
        Outcome run = RunProgram(folder, c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(c.usage), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.option), std::string::npos) << run.out;
    }
}

// Refused before anything runs: exit 2, and the message says what was wrong.
TEST(Program, WhatNoCommandTakesIsRefusedWithTheReason) {
    ScratchFolder folder;
    struct Case {
        const char* arguments;
        const char* said;
    };
    for (Case c : {Case{"''", "unknown command \"\""}, Case{"simulate", "unknown command \"simulate\""},
                   Case{"sim --speed 2", "unknown option --speed; its options are --scene, --level"},
                   Case{"shot --bogus", "--size"}, Case{"sim --until 0x10", "--until"},
                   Case{"sim --seed 0x10", "--seed"}}) {
        SCOPED_TRACE(c.arguments);
        Outcome run = RunProgram(folder, c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
}

// A full disk fails the command whatever it was writing: its report or its file.
TEST(Program, AnOutputThatCannotBeWrittenFailsEveryCommand) {
    ScratchFolder folder;
    EXPECT_EQ(RunProgram(folder, "sim --until 0.1", "", "/dev/full").exitCode, 1);
    EXPECT_EQ(RunProgram(folder, "shot --out " + (folder / "shot.png"), "", "/dev/full").exitCode, 1);
    Outcome balance = RunProgram(folder, "balance --levels 0:0 --seeds 1 --skills 0 --jobs 1 --out /dev/full");
    EXPECT_EQ(balance.exitCode, 1);
    EXPECT_NE(balance.err.find("/dev/full"), std::string::npos) << balance.err;
}

// Without a display the game says so at once and how to run it headless, instead of
// running on unseen.
TEST(Program, PlayWithoutADisplayExitsAtOnceNamingTheHeadlessCommands) {
    ScratchFolder folder;
    Outcome run = RunProgram(folder, "--prefs " + (folder / "prefs"),
                      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 20");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("ringbound sim"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("ringbound shot"), std::string::npos) << run.err;
}

// The bot in the window steps by the keys the recorder reads, so the battle it plays there
// (in real time, each frame's own step) replays headless to the same end. SDL's dummy display
// stands in for a screen.
TEST(Program, ABattleTheBotPlaysInTheWindowReplaysInSim) {
    ScratchFolder folder;
    Outcome played = RunProgram(folder, "--bot --level 0:1 --seconds 6 --prefs " + (folder / "prefs"),
                                "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    std::vector<std::filesystem::path> kept = app::ReplayFolder(folder.Path() / "prefs" / "replays").Recent();
    ASSERT_EQ(kept.size(), 1u);
    const app::Replay replay = app::Replay::Read(kept[0]);
    const std::uint32_t steps =
        (1u << static_cast<int>(engine::Key::A)) | (1u << static_cast<int>(engine::Key::D));
    EXPECT_TRUE(std::any_of(replay.inputs.begin(), replay.inputs.end(),
                            [&](const auto& frame) { return (frame.second.held & steps) != 0; }))
        << "the bot's steps are not in the recorded keys";
    Outcome replayed = RunProgram(folder, "sim --replay " + kept[0].string());
    EXPECT_EQ(replayed.exitCode, 0) << replayed.out;
    EXPECT_NE(replayed.out.find("replay matches"), std::string::npos) << replayed.out;
}

}  // namespace
