/*
 * Runs the sim and shot commands inside the test with input they cannot use and checks how they
 * answer. RunCommand parses against the command's own option list and then runs it, so a refusal
 * may come from either step. Bad options must end in a CommandLineError, unwritable outputs in a
 * runtime_error. The last two tests prepare a preferences.json in a scratch folder; damaged grades
 * there bring a warning and not a failure.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/CommandLineError.h"
#include "app/ShotCommand.h"
#include "app/SimCommand.h"
#include "app/SimRig.h"
#include "content/Chapters.h"

namespace {

using sim_rig::ScratchFolder;

int RunCommand(const app::Command& command, const std::vector<std::string>& options) {
    return command.run(app::CommandLine::Parse(options, command.options));
}

// Options a player or a script may get wrong: each is refused before anything runs,
// with a message naming the option (the program exits 2 on these).
TEST(CommandRefusal, NumbersThatCannotBeMeantAreRefusedWithTheOptionNamed) {
    struct Case {
        const char* command;
        std::vector<std::string> options;
        const char* named;
    };
    const Case cases[] = {
        {"sim", {"--until", "nan"}, "--until"},
        {"sim", {"--until", "inf"}, "--until"},
        {"sim", {"--until", "-1"}, "--until"},
        {"sim", {"--until", "86401"}, "--until"},
        {"sim", {"--seed", "-1"}, "--seed"},
        {"sim", {"--seed", "nan"}, "--seed"},
        {"sim", {"--seed", "2.5"}, "--seed"},
        {"sim", {"--fps", "nan"}, "--fps"},
        {"sim", {"--fps", "inf"}, "--fps"},
        {"sim", {"--fps", "0.5"}, "--fps"},
        {"sim", {"--keys", "A@nan"}, "--keys"},
        {"shot", {"--at", "nan", "--out", "unused.png"}, "--at"},
        {"shot", {"--at", "inf", "--out", "unused.png"}, "--at"},
        {"shot", {"--at", "1e6", "--out", "unused.png"}, "--at"},
        {"shot", {"--prefs", "/nonexistent-folder", "--out", "unused.png"}, "--prefs"},
        {"shot", {"--ui", "board", "--out", "unused.png"}, "--ui"},  // the battle has no level board
    };
    for (const Case& c : cases) {
        // Each case keeps the option under test and its value in the first two places, which the
        // trace reads.
        SCOPED_TRACE(c.options[0] + " " + c.options[1]);
        app::Command command = std::string(c.command) == "sim" ? app::MakeSimCommand() : app::MakeShotCommand();
        // A plain EXPECT_THROW would not show the message, which has to be searched for the
        // option's name.
        try {
            RunCommand(command, c.options);
            ADD_FAILURE() << "accepted";
        } catch (const app::CommandLineError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

TEST(CommandRefusal, AnOutputThatCannotBeWrittenFailsTheCommand) {
    // /dev/full opens like a file but fails on writing for lack of space, so the error has to be
    // noticed after a successful open. The folder that does not exist fails earlier, at the
    // opening.
    EXPECT_THROW(RunCommand(app::MakeSimCommand(), {"--until", "0.5", "--events", "/dev/full"}), std::runtime_error);
    EXPECT_THROW(RunCommand(app::MakeShotCommand(), {"--out", "/dev/full"}), std::runtime_error);
    EXPECT_THROW(RunCommand(app::MakeShotCommand(), {"--out", "/nonexistent-folder/shot.png"}), std::runtime_error);
}

// A campaign on a game already won has no level left to pick: it is refused at once
// instead of waiting on the board until its time runs out.
TEST(CommandRefusal, ACampaignOnAFolderWithEveryLevelGradedIsRefused) {
    ScratchFolder folder;
    nlohmann::json chapters = nlohmann::json::array();
    for (const auto& levels : content::Chapters::Levels()) {
        nlohmann::json enemies = nlohmann::json::array();
        for (std::size_t i = 0; i < levels.size(); ++i) enemies.push_back({{"winType", 2}});
        chapters.push_back({{"enemies", enemies}});
    }
    nlohmann::json save{{"enemyGroupList", chapters}};
    // The save is a string inside the outer JSON, hence the two dumps. The temporary stream closes
    // at the end of the statement, so the file is complete before the command reads it.
    std::ofstream(folder / "preferences.json") << nlohmann::json{{"enemiesSavedState", save.dump()}}.dump();
    try {
        RunCommand(app::MakeSimCommand(), {"--campaign", "--bot", "--prefs", folder.Path().string()});
        ADD_FAILURE() << "accepted";
    } catch (const app::CommandLineError& error) {
        EXPECT_NE(std::string(error.what()).find("every level"), std::string::npos) << error.what();
    }
}

TEST(CommandRefusal, TheSimShowsItsWarningsOnStandardErrorWithOrWithoutAnEventLog) {
    ScratchFolder folder;
    for (bool withEvents : {false, true}) {
        SCOPED_TRACE(withEvents);
        // Written anew in each round, so the second run meets the same damage whatever the first
        // left behind. The list of groups is the number 5 here where an array belongs.
        std::ofstream(folder / "preferences.json") << R"({"enemiesSavedState": "{\"enemyGroupList\": 5}"})";
        std::vector<std::string> options{"--until", "0.1", "--prefs", folder.Path().string()};
        if (withEvents) options.insert(options.end(), {"--events", folder / "events.jsonl"});
        ::testing::internal::CaptureStderr();
        // The result is still 0: the damaged grades are reported and the run goes on.
        EXPECT_EQ(RunCommand(app::MakeSimCommand(), options), 0);
        std::string shown = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(shown.find("[warning] levels: the saved grades are damaged"), std::string::npos) << shown;
    }
}

}  // namespace
