/*
 * Plays whole battles through Sim and judges the sound by the event log each run returns. Select
 * takes the entries of one kind, and Named narrows them to one clip, so counts, levels and times
 * can be compared between sounds and battle events. A ScratchFolder per test holds the log and any
 * preferences the run starts from.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/SimRig.h"

namespace {

using namespace sim_rig;

Events Named(const Events& events, const std::string& event, const std::string& clip) {
    Events selected;
    for (const Json& e : Select(events, event))
        if (e["clip"] == clip) selected.push_back(e);
    return selected;
}

TEST(SimSound, ABattleOpensWithItsStingThenItsTrackAndEveryShotAndHitIsHeard) {
    ScratchFolder folder;
    Events events = Sim({"--until", "4"}, folder / "events.jsonl");
    Events sting = Named(events, "sound_played", "battle_start");
    Events track = Select(events, "music_started");
    ASSERT_EQ(sting.size(), 1u);
    ASSERT_EQ(track.size(), 1u);
    EXPECT_EQ(sting[0]["group"], "Music");
    EXPECT_EQ(track[0]["clip"], "music_chapter1");
    // The gap may miss 0.8 s by a sixtieth of a second plus a hair for rounding, so about 0.783 to
    // 0.817 s passes.
    EXPECT_NEAR(track[0]["t"].get<double>() - sting[0]["t"].get<double>(), 0.8, 1.0 / 60 + 1e-6);

    EXPECT_EQ(Named(events, "sound_played", "player_shot").size(), Select(events, "player_shot").size());
    int bossHits = 0;
    for (const Json& e : Select(events, "health")) bossHits += e["who"] == "boss";
    // Five boss entries call for four boss_hit sounds. The signed comparison makes a log without
    // boss entries fail, as no count equals -1.
    EXPECT_EQ(static_cast<int>(Named(events, "sound_played", "boss_hit").size()), bossHits - 1) << "all but the first value";
    EXPECT_TRUE(Select(events, "mixer").empty()) << "nothing changes a level in a plain battle";
}

TEST(SimSound, StoredSoundsOffIsOnTheMixerAndTheDefeatPanelMutesTheTrackUnderItsSting) {
    ScratchFolder folder;
    // The temporary stream closes at the end of this statement, so the file is complete before Sim
    // starts.
    std::ofstream(folder / "preferences.json") << R"({"Sounds Volume": -80.0})";
    Events events = Sim({"--prefs", folder.Path().string()}, folder / "events.jsonl");
    ASSERT_FALSE(Select(events, "battle_lost").empty());
    Events levels = Select(events, "mixer");
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front()["group"], "Sounds");
    EXPECT_EQ(levels.front()["db"], -80);
    ASSERT_EQ(Named(events, "sound_played", "defeat").size(), 1u);
    EXPECT_TRUE(Named(events, "sound_played", "win").empty());

    // The defeat panel mutes the music under its sting.
    Events music;
    for (const Json& e : levels)
        if (e["group"] == "Music") music.push_back(e);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music.front()["db"], -80);
    EXPECT_GE(music.front()["t"].get<double>(), Select(events, "battle_lost").front()["t"].get<double>());
}

}  // namespace
