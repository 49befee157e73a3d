/*
 * Plays one seeded bot battle twice against a single preferences folder, first at a gameSpeed of
 * 0.8 and then at 1, and compares what the two runs logged and stored. The order matters: the
 * second run starts from the preferences the first one left, so the assisted grade stored there is
 * what the win at full speed has to clear.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/SimRig.h"

namespace {

using namespace sim_rig;

void WritePrefs(const ScratchFolder& prefs, const std::string& json) { std::ofstream(prefs / "preferences.json") << json; }

Json StoredPrefs(const ScratchFolder& prefs) { return Json::parse(ReadFile(prefs / "preferences.json")); }

// The frames at which the boss's first bullets appear: its program runs on game time alone.
std::vector<int> BossBulletFrames(const Events& events) {
    std::vector<int> frames;
    // Collection stops at eight frames, so a size of 8 below means at least eight bullets were
    // logged, not exactly eight.
    for (const Json& e : Select(events, "bullet_spawned"))
        if (e["template"] != "PlayerBullet" && frames.size() < 8) frames.push_back(e["frame"].get<int>());
    return frames;
}

TEST(OptionsRun, ASlowerBattleTakesLongerToTheSameMomentsAndItsGradeIsAssistedUntilWonAtFullSpeed) {
    ScratchFolder logs, prefs;
    WritePrefs(prefs, R"({"gameSpeed": 0.8})");
    const std::vector<std::string> battle = {"--level", "0:0", "--bot", "--seed", "1", "--prefs", prefs.Path().string()};
    Events slow = Sim(battle, logs / "slow.jsonl");
    ASSERT_FALSE(Select(slow, "options").empty());
    EXPECT_EQ(Select(slow, "options").front()["gameSpeed"], 0.8);
    ASSERT_EQ(Select(slow, "battle_won").size(), 1u);
    EXPECT_EQ(StoredPrefs(prefs).value("assistedGrades", ""), R"(["0:0"])");

    Json again = StoredPrefs(prefs);
    again["gameSpeed"] = 1;
    again.erase("preferences.crc32");  // an edited file goes without the checksum, as one written before it
    WritePrefs(prefs, again.dump());
    Events full = Sim(battle, logs / "full.jsonl");
    ASSERT_EQ(Select(full, "battle_won").size(), 1u);
    EXPECT_EQ(StoredPrefs(prefs).value("assistedGrades", ""), "[]");

    std::vector<int> slowFrames = BossBulletFrames(slow), fullFrames = BossBulletFrames(full);
    ASSERT_EQ(slowFrames.size(), 8u);
    ASSERT_EQ(fullFrames.size(), 8u);
    // At 0.8 each frame covers less game time, so a bullet seen at full-speed frame 100 is due
    // near 100 / 0.8 = 125, give or take two frames.
    for (std::size_t i = 0; i < fullFrames.size(); ++i)
        EXPECT_NEAR(slowFrames[i], fullFrames[i] / 0.8, 2) << "bullet " << i;
}

}  // namespace
