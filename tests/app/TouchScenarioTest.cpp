#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/SimRig.h"

namespace {

using namespace sim_rig;

constexpr const char* TouchWolfShot = "PlainBullet";

// The player's steps whose end falls within [from, until) game seconds, by direction.
std::string StepsBetween(const Events& events, double from, double until) {
    std::string steps;
    for (const Json& step : Select(events, "player_step")) {
        double t = step["t"];
        if (t >= from && t < until) steps += step["direction"] == "Left" ? 'L' : 'R';
    }
    return steps;
}

bool OnlyOf(const std::string& steps, char direction) {
    return !steps.empty() && steps.find_first_not_of(direction) == std::string::npos;
}

int ShotsBetween(const Events& events, double from, double until) {
    int shots = 0;
    for (const Json& shot : Select(events, "player_shot")) shots += shot["t"] >= from && shot["t"] < until;
    return shots;
}

class TouchScenarioTest : public ::testing::Test {
protected:
    Events Run(const std::string& input, const std::string& touches, const char* until) {
        return Sim({"--input", input, "--touches", touches, "--until", until, "--prefs", folder.Path().string()},
                   folder / "events.jsonl");
    }

    ScratchFolder folder;
};

TEST_F(TouchScenarioTest, HoldingTheRightHalfStepsRightUntilTheFingerLifts) {
    Events events = Run("buttons", "0@1.0-1.6:0.8,0.3", "2.5");
    ASSERT_EQ(Select(events, "input_type").size(), 1u);
    EXPECT_EQ(Select(events, "input_type")[0]["type"], "buttons");
    Events touches = Select(events, "touch");
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0]["phase"], "began");
    EXPECT_EQ(touches[0]["x"], 0.8);
    EXPECT_EQ(touches[1]["phase"], "ended");

    EXPECT_EQ(StepsBetween(events, 0, 1.0), "");
    EXPECT_TRUE(OnlyOf(StepsBetween(events, 1.0, 1.8), 'R')) << StepsBetween(events, 1.0, 1.8);
    EXPECT_GE(StepsBetween(events, 1.0, 1.8).size(), 3u) << "a step every recharge while held";
    EXPECT_EQ(StepsBetween(events, 1.8, 2.5), "");
}

TEST_F(TouchScenarioTest, WithTwoFingersTheNewestSteersAndTheOlderTakesOverWhenItLifts) {
    Events events = Run("buttons", "0@1.0-2.2:0.2,0.3;1@1.4-1.8:0.8,0.3", "2.5");
    // A step ends a few frames after it starts, so the windows leave the switch itself out.
    EXPECT_TRUE(OnlyOf(StepsBetween(events, 1.0, 1.4), 'L')) << StepsBetween(events, 1.0, 1.4);
    EXPECT_TRUE(OnlyOf(StepsBetween(events, 1.5, 1.8), 'R')) << StepsBetween(events, 1.5, 1.8);
    EXPECT_TRUE(OnlyOf(StepsBetween(events, 1.9, 2.3), 'L')) << StepsBetween(events, 1.9, 2.3);
}

TEST_F(TouchScenarioTest, AFingerInTheJoysticksNeutralZoneStandsAndShoots) {
    // The joystick is 420 of the 1080 reference units wide: its neutral zone spans 0.3 of
    // its half-width, some 6 % of the screen's width either way.
    Events events = Run("joystick", "0@1.0-3.0:0.5,0.3>0.54,0.3", "3.5");
    EXPECT_EQ(Select(events, "input_type")[0]["type"], "joystick");
    EXPECT_EQ(StepsBetween(events, 0, 3.5), "");
    EXPECT_GE(ShotsBetween(events, 1.0, 3.0), 10);

    Events leaning = Run("joystick", "0@1.0-1.5:0.5,0.3>0.6,0.3", "2");
    EXPECT_TRUE(OnlyOf(StepsBetween(leaning, 1.0, 2), 'R')) << StepsBetween(leaning, 1.0, 2);
}

TEST_F(TouchScenarioTest, TheStoredJoystickSettingsPlayInTheNextBattle) {
    // Leaning 0.5 of a default half-width steps; with a neutral zone of 0.6 it does not,
    // nor with a joystick twice as wide, in which the same lean is a quarter.
    const char* lean = "0@1.0-1.8:0.5,0.3>0.6,0.3";
    struct Case {
        const char* stored;
        bool steps;
    };
    for (Case c : {Case{R"({"shootArea": 0.6})", false}, Case{R"({"joystickWidthScaleFactorKey": 2.0})", false},
                   Case{R"({"shootArea": 0.2})", true}}) {
        std::ofstream(folder / "preferences.json") << c.stored;
        Events events = Run("joystick", lean, "2.2");
        EXPECT_EQ(!StepsBetween(events, 1.0, 2.2).empty(), c.steps) << c.stored;
    }
}

// One touch a little after each of the wolf's shots that steps the player aside; shots
// after the last one seen are expected at the last pause seen.
std::string DodgeTouches(const Events& seenShots, const std::function<std::string(double)>& dodge) {
    constexpr double StepAfterShotInSec = 0.1;
    constexpr double PlannedUntilSec = 180;
    std::vector<double> shots;
    for (const Json& shot : seenShots) shots.push_back(shot["t"].get<double>());
    if (shots.size() >= 2)
        for (double pause = shots.back() - shots[shots.size() - 2]; shots.back() < PlannedUntilSec;)
            shots.push_back(shots.back() + pause);
    std::string script;
    for (double shot : shots) {
        if (!script.empty()) script += ';';
        script += dodge(shot + StepAfterShotInSec);
    }
    return script;
}

struct Steering {
    const char* input;
    // The touch that steps once to the left at a time.
    std::function<std::string(double)> dodge;
};

void PrintTo(const Steering& s, std::ostream* os) { *os << s.input; }

// A touch entry from `t` for `seconds`, at the point or along the swipe of `where`.
std::string Touch(double t, double seconds, const char* where) {
    char entry[64];
    std::snprintf(entry, sizeof entry, "0@%.3f-%.3f:%s", t, t + seconds, where);
    return entry;
}

class TouchesOnly : public TouchScenarioTest, public ::testing::WithParamInterface<Steering> {};

// Learnt as a player learns the wolf: stand still and lose, then dodge every shot seen
// so far; each try plays like the one before up to the first shot it was wrong about.
TEST_P(TouchesOnly, WinTheFirstBattle) {
    Events shots;
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::string touches = DodgeTouches(shots, GetParam().dodge);
        Events events = Sim({"--input", GetParam().input, "--touches", touches, "--prefs", folder.Path().string()},
                            folder / "try.jsonl");
        if (!Select(events, "battle_won").empty()) {
            EXPECT_TRUE(Select(events, "touch").size() > 10u);
            return;
        }
        shots.clear();
        for (const Json& spawned : Select(events, "bullet_spawned"))
            if (spawned["template"] == TouchWolfShot) shots.push_back(spawned);
    }
    ADD_FAILURE() << "no dodging touches beat the wolf";
}

INSTANTIATE_TEST_SUITE_P(
    InputTypes, TouchesOnly,
    ::testing::Values(
        // A short tap on the left half.
        Steering{"buttons", [](double at) { return Touch(at, 0.05, "0.25,0.4"); }},
        // A flick of the joystick to the left, let go before a second step.
        Steering{"joystick", [](double at) { return Touch(at, 0.12, "0.5,0.3>0.3,0.3"); }}),
    [](const ::testing::TestParamInfo<Steering>& testInfo) { return std::string(testInfo.param.input); });

}  // namespace
