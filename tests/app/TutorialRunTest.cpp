#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/SimRig.h"

namespace {

using namespace sim_rig;

// One way to play the tutorial as a player does: what picks the way to steer on
// the greeting, and what takes one step either way.
struct Way {
    const char* name;
    bool touches;
    std::vector<std::string> options;
    const char* steersWith;  // the input type the greeting leaves
    std::function<std::string(double)> greet;
    std::function<std::string(double, bool left)> step;
};

void PrintTo(const Way& way, std::ostream* os) { *os << way.name; }

std::string Timed(const char* format, double t) {
    char entry[96];
    std::snprintf(entry, sizeof entry, format, t, t + 0.05, t + 0.12);
    return entry;
}

// The greeting's buttons stand on the phone's screen at these fractions.
std::string TapButtons(double t) { return Timed("9@%.3f-%2$.3f:0.32,0.35", t); }
std::string TapJoystick(double t) { return Timed("9@%.3f-%2$.3f:0.68,0.35", t); }
std::string Key(double t, bool left) { return Timed(left ? "A@%.3f" : "D@%.3f", t); }

// Three steps left, three right; then a step right every 0.4 s, so each of the
// mage's shots lands on a cell already left, until a moment before the shots
// lesson shows at `shootingAt` (the last shot has been left behind by then, and
// the player stands still when the mark is placed); then five steps right to its mark (seven cells clockwise) and
// standing there, which also wins the duel: the player cannot fall. Without a
// time for the shots lesson the steps go on to the end of the run.
constexpr double RunInSec = 60;
constexpr double Unknown = RunInSec + 1;
constexpr double StandBeforeInSec = 0.35;

std::string Script(const Way& way, double shootingAt) {
    std::vector<std::string> entries{way.greet(0.4)};
    for (double t : {1.0, 1.5, 2.0}) entries.push_back(way.step(t, true));
    for (double t : {3.0, 3.5, 4.0}) entries.push_back(way.step(t, false));
    for (double t = 4.4; t < std::min(shootingAt - StandBeforeInSec, RunInSec); t += 0.4)
        entries.push_back(way.step(t, false));
    for (int i = 0; i < 5 && shootingAt < RunInSec; ++i) entries.push_back(way.step(shootingAt + 0.3 + 0.4 * i, false));
    std::string script;
    for (const std::string& entry : entries) script += (script.empty() ? "" : ",") + entry;
    return script;
}

class TutorialRunTest : public ::testing::TestWithParam<Way> {
protected:
    Events Run(double shootingAt) {
        const Way& way = GetParam();
        std::vector<std::string> options{"--scene", "Tutorial", way.touches ? "--touches" : "--keys",
                                         Script(way, shootingAt), "--prefs", prefs.Path().string(), "--until", std::to_string(RunInSec)};
        options.insert(options.end(), way.options.begin(), way.options.end());
        return Sim(options, prefs / "run.jsonl");
    }

    ScratchFolder prefs;
};

// Played once to learn when the shots lesson shows, then again walking to its mark from there.
TEST_P(TutorialRunTest, EveryLessonInTurnToTheStoredCompletion) {
    Events learn = Run(Unknown);
    double shootingAt = 0;
    for (const Json& shown : Select(learn, "tutorial_lesson"))
        if (shown["index"] == 4) shootingAt = shown["t"].get<double>();
    ASSERT_GT(shootingAt, 4) << "the three shots to dodge were not dodged";

    Events events = Run(shootingAt);
    std::vector<int> lessons;
    for (const Json& shown : Select(events, "tutorial_lesson")) lessons.push_back(shown["index"].get<int>());
    EXPECT_EQ(lessons, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    Events types = Select(events, "input_type");
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.back()["type"], GetParam().steersWith);
    ASSERT_EQ(Select(events, "tutorial_completed").size(), 1u);
    EXPECT_EQ(Select(events, "battle_lost").size(), 0u);
    EXPECT_EQ(Json::parse(ReadFile(prefs / "preferences.json")).value("tutorialCompleted", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    InputWays, TutorialRunTest,
    ::testing::Values(
        Way{"buttons", true, {"--input", "buttons"}, "buttons", TapButtons,
            [](double at, bool left) { return Timed(left ? "0@%.3f-%2$.3f:0.25,0.4" : "0@%.3f-%2$.3f:0.75,0.4", at); }},
        Way{"joystick", true, {"--input", "joystick"}, "joystick", TapJoystick,
            [](double at, bool left) {
                return Timed(left ? "0@%.3f-%3$.3f:0.5,0.3>0.3,0.3" : "0@%.3f-%3$.3f:0.5,0.3>0.7,0.3", at);
            }},
        Way{"keys", false, {}, "buttons", [](double at) { return Timed("Enter@%.3f", at); }, Key},
        Way{"gamepad", false, {"--pad"}, "buttons", [](double at) { return Timed("PadA@%.3f", at); }, Key}),
    [](const ::testing::TestParamInfo<Way>& testInfo) { return std::string(testInfo.param.name); });

TEST(TutorialBotTest, TheBotFinishesTheTutorial) {
    ScratchFolder prefs;
    Events events = Sim({"--scene", "Tutorial", "--bot", "--prefs", prefs.Path().string()}, prefs / "bot.jsonl");
    EXPECT_EQ(Select(events, "tutorial_lesson").size(), 6u);
    EXPECT_EQ(Select(events, "tutorial_completed").size(), 1u);
}

}  // namespace
