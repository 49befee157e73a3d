#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/SimRig.h"

namespace {

using namespace sim_rig;

// At this frame rate every frame runs exactly one fixed step, so frames count steps.
constexpr int StepsPerSecond = 50;
constexpr const char* OneStepPerFrame = "50";
constexpr int ImmortalSteps = 2 * StepsPerSecond;
constexpr const char* WolfShot = "PlainBullet";

Events PlayerHealth(const Events& events) {
    Events health;
    for (const Json& e : Select(events, "health"))
        if (e["who"] == "player") health.push_back(e);
    return health;
}

Events WolfShots(const Events& events) {
    Events shots;
    for (const Json& e : Select(events, "bullet_spawned"))
        if (e["template"] == WolfShot) shots.push_back(e);
    return shots;
}

std::optional<std::string> WinGrade(const Events& events) {
    Events won = Select(events, "battle_won");
    if (won.empty()) return std::nullopt;
    return won.front()["grade"].get<std::string>();
}

// The saved grades as the game stores them: a JSON text under one preference key.
std::string SavedGrades(const ScratchFolder& prefs) {
    Json stored = Json::parse(ReadFile(prefs / "preferences.json"));
    return stored.value("enemiesSavedState", "");
}

// The saved grades of the first chapter, where the wolf stands; later chapters come as they are authored.
std::string FirstChapterGrades(const ScratchFolder& prefs) {
    return Json::parse(SavedGrades(prefs))["enemyGroupList"][0].dump();
}

// One step to the left a little after each of the wolf's shots: the shot flies on to the
// cell the player has left, and the next one is aimed at the new cell. Shots after the
// last one seen are expected at the last pause seen. The first `hitsTaken` are not dodged.
std::string DodgeScript(const Events& seenShots, int hitsTaken) {
    constexpr double StepAfterShotInSec = 0.1;
    constexpr double PlannedUntilSec = 180;
    std::vector<double> shots;
    for (const Json& shot : seenShots) shots.push_back(shot["t"].get<double>());
    if (shots.size() >= 2)
        for (double pause = shots.back() - shots[shots.size() - 2]; shots.back() < PlannedUntilSec;)
            shots.push_back(shots.back() + pause);
    std::string script;
    char entry[32];
    for (std::size_t i = static_cast<std::size_t>(hitsTaken); i < shots.size(); ++i) {
        std::snprintf(entry, sizeof entry, "%sA@%.3f", script.empty() ? "" : ",", shots[i] + StepAfterShotInSec);
        script += entry;
    }
    return script;
}

// Keys that beat the wolf, learnt as a player learns a boss: stand still and lose, then
// dodge every shot seen so far and expect the rest at the same pace; the faster half
// shows itself on the second try and is beaten on the third. A try plays like the one
// before up to the first shot it was wrong about, so the wolf fires at the same moments.
// Learnt once per process, in a folder of its own.
const std::string& WolfWinScript(int hitsTaken) {
    static std::map<int, std::string> learnt;
    if (auto found = learnt.find(hitsTaken); found != learnt.end()) return found->second;
    ScratchFolder scratch;
    Events shots;
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::string keys = DodgeScript(shots, hitsTaken);
        Events events =
            Sim({"--fps", OneStepPerFrame, "--prefs", scratch.Path().string(), "--keys", keys}, scratch / "try.jsonl");
        if (!Select(events, "battle_won").empty()) return learnt[hitsTaken] = keys;
        shots = WolfShots(events);
    }
    ADD_FAILURE() << "no dodging script beat the wolf";
    return learnt[hitsTaken];
}

class SimScenarioTest : public ::testing::Test {
protected:
    ScratchFolder folder;
};

class WolfShotInterval : public SimScenarioTest, public ::testing::WithParamInterface<int> {};

// A lap is the wait's 52 steps (fifty float sums of 0.02 fall just short of 1 s) and
// the step of the shot, whatever the frame rate.
TEST_P(WolfShotInterval, IsFiftyThreeFixedSteps) {
    const int fps = GetParam();
    // Until 5.5 s: the standing player's third hit, a little later, ends the fight.
    Events events = Sim({"--fps", std::to_string(fps), "--until", "5.5"}, folder / "events.jsonl");

    std::vector<int> stepsBetweenShots;
    std::optional<int> lastStep;
    for (const Json& shot : WolfShots(events)) {
        // The fixed steps run by the end of the shot's frame.
        int step = shot["frame"].get<int>() * StepsPerSecond / fps;
        if (lastStep) stepsBetweenShots.push_back(step - *lastStep);
        lastStep = step;
    }
    EXPECT_EQ(stepsBetweenShots, std::vector<int>(4, 53));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, WolfShotInterval, ::testing::Values(50, 60));

// A standing player is hit by the first shot. The next shot reaches it while it is
// immortal and costs nothing; the first shot to land after the 2 s hits again.
TEST_F(SimScenarioTest, AHitPlayerIsImmortalForTwoSeconds) {
    Events events = Sim({"--fps", OneStepPerFrame, "--until", "5"}, folder / "events.jsonl");
    Events health = PlayerHealth(events);
    Events shots = WolfShots(events);
    ASSERT_EQ(health.size(), 3u);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(health[0]["value"], 3);
    EXPECT_EQ(health[1]["value"], 2);
    EXPECT_EQ(health[2]["value"], 1);

    const int hit = health[1]["frame"];
    const int flight = hit - shots[0]["frame"].get<int>();
    auto landing = [&](const Json& shot) { return shot["frame"].get<int>() + flight; };
    EXPECT_EQ(shots[1]["to"], shots[0]["to"]) << "aimed at the same cell";
    EXPECT_LT(landing(shots[1]), hit + ImmortalSteps);
    bool absorbed = false;
    for (const Json& ended : Select(events, "bullet_ended"))
        absorbed |= ended["frame"] == landing(shots[1]) && ended["how"] == "collide";
    EXPECT_TRUE(absorbed) << "the shot during immortality still meets the player";

    EXPECT_GT(landing(shots[2]), hit + ImmortalSteps);
    EXPECT_EQ(health[2]["frame"], landing(shots[2]));
}

TEST_F(SimScenarioTest, AWinStoresItsGradeForTheLevel) {
    Events events = Sim({"--fps", OneStepPerFrame, "--prefs", folder.Path().string(), "--keys", WolfWinScript(0)},
                        folder / "events.jsonl");

    EXPECT_EQ(WinGrade(events), "Gold");
    EXPECT_EQ(FirstChapterGrades(folder), R"({"enemies":[{"winType":3},{"winType":0},{"winType":0}]})");
}

TEST_F(SimScenarioTest, ALaterWinWithFewerHitPointsKeepsTheBetterGrade) {
    Sim({"--fps", OneStepPerFrame, "--prefs", folder.Path().string(), "--keys", WolfWinScript(0)},
        folder / "gold.jsonl");
    Events again = Sim({"--fps", OneStepPerFrame, "--prefs", folder.Path().string(), "--keys", WolfWinScript(1)},
                       folder / "silver.jsonl");

    EXPECT_EQ(WinGrade(again), "Silver");
    for (const Json& write : Select(again, "prefs_write")) EXPECT_NE(write["key"], "enemiesSavedState");
    EXPECT_EQ(FirstChapterGrades(folder), R"({"enemies":[{"winType":3},{"winType":0},{"winType":0}]})");
    // The start is reported by the battle's main screen, then the win with its own grade all the
    // same, its parameters in order.
    Events reports = Select(again, "analytics");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["name"], "level_started");
    EXPECT_EQ(reports[1]["name"], "level_completed");
    EXPECT_NE(ReadFile(folder / "silver.jsonl")
                  .find(R"("params":{"level_id":0,"level_group_id":0,"trophy_cup_type":"silver"})"),
              std::string::npos);
}

// What the log shows between the press on the pause panel's exit and the menu's arrival.
Events AfterTheExit(const Events& events) {
    Events after;
    bool pressed = false;
    for (const Json& e : events) {
        if (e["event"] == "scene_loaded" && pressed) break;
        if (pressed) after.push_back(e);
        pressed |= e["event"] == "ui_click" && e["element"] == "Exit";
    }
    EXPECT_TRUE(pressed) << "the script reached the exit";
    return after;
}

// Paused at `pausedAt`, the focus goes from play down past retry to the exit (the first
// arrow only shows it) and Enter leaves, in real time while the game stands.
std::string PauseAndExit(const std::string& keys, double pausedAt) {
    char script[128];
    std::snprintf(script, sizeof script, "Escape@%.3f,Down@%.3f,Down@%.3f,Down@%.3f,Enter@%.3f", pausedAt,
                  pausedAt + 0.3, pausedAt + 0.4, pausedAt + 0.5, pausedAt + 0.6);
    return keys.empty() ? script : keys + "," + script;
}

// From the press that leaves, the shots and bullets in the air while the curtain falls
// hurt nobody: no hit point changes, no win is stored and no loss reported.
TEST_F(SimScenarioTest, LeavingFromThePauseEndsTheBattleAtThePress) {
    // A player standing still at one hit point, the wolf's shot on its way.
    Events standing = Sim({"--until", "loss"}, folder / "standing.jsonl");
    Events standingHits = PlayerHealth(standing);
    ASSERT_EQ(standingHits.back()["value"], 0);
    const double lostAt = standingHits.back()["t"];
    // The boss one shot from its end, the player's shots flying.
    const std::string& winKeys = WolfWinScript(0);
    Events won = Sim({"--fps", OneStepPerFrame, "--keys", winKeys}, folder / "won.jsonl");
    ASSERT_TRUE(WinGrade(won));
    const double wonAt = Select(won, "battle_won").front()["t"];

    struct Case {
        const char* name;
        std::vector<std::string> options;
    };
    for (const Case& c : {Case{"about to lose", {"--keys", PauseAndExit("", lostAt - 0.1)}},
                          Case{"about to win", {"--fps", OneStepPerFrame, "--keys", PauseAndExit(winKeys, wonAt - 0.04)}}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--prefs", folder.Path().string(), "--until", "scene:MainMenu"});
        Events events = Sim(options, folder / "left.jsonl");
        for (const Json& e : AfterTheExit(events)) {
            const std::string name = e["event"];
            EXPECT_TRUE(name != "health" && name != "battle_won" && name != "battle_lost") << e.dump();
            EXPECT_FALSE(name == "analytics" && e["name"] != "level_exit") << e.dump();
            EXPECT_FALSE(name == "prefs_write" && e["key"] == "enemiesSavedState") << e.dump();
        }
    }
}

class SameRunTwice : public SimScenarioTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SameRunTwice, WritesTheSameEventLog) {
    auto run = [&](const std::string& file) {
        Events events = Sim({"--level", GetParam(), "--seed", "7", "--until", "8", "--keys", "A@1.3,D@2.6,A@3.5-4.2"},
                            folder / file);
        bool bossFired = false;
        for (const Json& spawned : Select(events, "bullet_spawned")) bossFired |= spawned["template"] != "PlayerBullet";
        EXPECT_TRUE(bossFired);
        EXPECT_FALSE(Select(events, "player_step").empty());
        return ReadFile(folder / file);
    };
    std::string first = run("first.jsonl");
    EXPECT_EQ(first, run("second.jsonl"));
}

INSTANTIATE_TEST_SUITE_P(Bosses, SameRunTwice, ::testing::Values("0:0", "0:1"));

// The rock mage's pen, as the log tells it: the two rocks come onto the cells three
// to either side of the player, block them once they have grown, and free both
// cells together when they crumble.
TEST_F(SimScenarioTest, TheRockMagesPenBlocksAndFreesItsCells) {
    // The bot brings the boss to its second phase well before the end of this run; the first pen is looked at.
    Events events = Sim({"--level", "1:1", "--bot", "--until", "70"}, folder / "events.jsonl");

    std::vector<int> rockCells;
    for (const Json& spawned : Select(events, "bullet_spawned"))
        if (spawned["template"] == "RockBoulder") rockCells.push_back(spawned["cell"]);
    ASSERT_GE(rockCells.size(), 2u);
    EXPECT_EQ((rockCells[0] - rockCells[1] + 360) % 360, 180) << "three cells to either side";

    Events blocked = Select(events, "cell_blocked");
    Events freed = Select(events, "cell_freed");
    ASSERT_GE(blocked.size(), 2u);
    ASSERT_GE(freed.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(blocked[i]["cell"], rockCells[i]);
        EXPECT_EQ(blocked[i]["by"], "RockBoulder");
        EXPECT_EQ(blocked[i]["ring"], "far");
        EXPECT_GT(blocked[i]["frame"].get<int>(), Select(events, "phase")[1]["frame"].get<int>());
    }
    EXPECT_EQ(freed[0]["frame"], freed[1]["frame"]);
    EXPECT_GT(freed[0]["frame"].get<int>(), blocked[1]["frame"].get<int>());
}

}  // namespace
