#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SimRig.h"

namespace {

using namespace sim_rig;

// From a fresh start on the main menu, Space sends the hero off; the walk ends in the
// opening story, with the story stored as seen before it loads, and the run ends there.
TEST(SimFlow, FromTheMainMenuSpaceLeadsIntoTheStoryAndTheRunEndsWhenItOpens) {
    ScratchFolder scratch;
    Events events = Sim({"--scene", "MainMenu", "--keys", "Space@0.5", "--until", "scene:Intro", "--prefs",
                         scratch / "prefs"},
                        scratch / "events.jsonl");
    EXPECT_EQ(ScenesLoaded(events), (std::vector<std::string>{"Boot", "MainMenu", "Intro"}));
    ASSERT_FALSE(events.empty());
    double introAt = Select(events, "scene_loaded").back()["t"];
    EXPECT_EQ(events.back()["t"].get<double>(), introAt) << "no frame runs after the one the story opened in";
    double storyStored = -1;
    for (const Json& e : Select(events, "prefs_write"))
        if (e["key"] == "gameStoryWatched") storyStored = e["t"];
    EXPECT_GT(storyStored, 0.5);
    EXPECT_LT(storyStored, introAt);
}

// The credits' close button is pressed where it is drawn (top right) and leaves at once.
TEST(SimFlow, TheCreditsCloseButtonIsLoggedByNameAndLeadsToTheMenu) {
    ScratchFolder scratch;
    Events events = Sim({"--scene", "Credits", "--touches", "0@1.0:0.907,0.948", "--until", "scene:MainMenu",
                         "--prefs", scratch / "prefs"},
                        scratch / "events.jsonl");
    Events clicks = Select(events, "ui_click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["element"], "ExitButton");
    EXPECT_EQ(ScenesLoaded(events), (std::vector<std::string>{"Boot", "Credits", "MainMenu"}));
}

}  // namespace
