#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ShotCommand.h"
#include "app/PngPicture.h"
#include "app/SimRig.h"
#include "engine/Preferences.h"
#include "engine/Random.h"

namespace {

using sim_rig::ReadFile;
using sim_rig::ScratchFolder;

// A picture of the menu after a swipe up sends the hero off and marks the story as seen;
// that belongs to the picture's run, not to the player whose game store is open.
TEST(ShotCommand, WhatTheRunStoresNeverReachesThePlayersPreferences) {
    ScratchFolder player, pictures;
    engine::Preferences::Open(player.Path());
    app::Command shot = app::MakeShotCommand();
    std::vector<std::string> options{"--scene", "MainMenu", "--at", "3.5", "--touches", "0@0.5-0.7:0.5,0.3>0.5,0.7",
                                     "--out", pictures / "menu.png"};
    EXPECT_EQ(shot.run(app::CommandLine::Parse(options, shot.options)), 0);
    EXPECT_TRUE(std::filesystem::exists(pictures / "menu.png"));
    EXPECT_FALSE(std::filesystem::exists(player / engine::Preferences::FileName));
}

// The boss of this level picks its first attacks by chance within a second, so a shot that took
// whatever state the shared generator was left in showed another picture from run to run.
TEST(ShotCommand, TheSameCommandGivesTheSamePictureWhateverRanBefore) {
    ScratchFolder pictures;
    app::Command shot = app::MakeShotCommand();
    std::vector<std::string> pictured;
    for (std::uint64_t before : {1, 5, 6}) {
        engine::Random::Seed(before);
        std::string out = pictures / ("battle" + std::to_string(before) + ".png");
        std::vector<std::string> options{"--level", "2:0", "--at", "2", "--size", "135x240", "--out", out};
        ASSERT_EQ(shot.run(app::CommandLine::Parse(options, shot.options)), 0);
        pictured.push_back(ReadFile(out));
    }
    ASSERT_FALSE(pictured[0].empty());
    // Compared whole: a failure would otherwise print two pictures' bytes.
    EXPECT_TRUE(pictured[1] == pictured[0]) << "the picture after a generator seeded with 5 differs";
    EXPECT_TRUE(pictured[2] == pictured[0]) << "the picture after a generator seeded with 6 differs";
}

// Without --at a picture waits for the curtain every scene rises out of: it is never black.
TEST(ShotCommand, APictureWithoutATimeShowsTheSceneOnceItsCurtainHasRisen) {
    ScratchFolder pictures;
    app::Command shot = app::MakeShotCommand();
    for (const char* scene : {"Game", "MainMenu", "Credits"}) {
        SCOPED_TRACE(scene);
        std::string out = pictures / (std::string(scene) + ".png");
        ASSERT_EQ(shot.run(app::CommandLine::Parse({"--scene", scene, "--size", "135x240", "--out", out}, shot.options)), 0);
        png_picture::Picture picture(out);
        double brightest = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                brightest = std::max(brightest, png_picture::Luminance(picture.At(x, y)));
        EXPECT_GT(brightest, 0.3) << "the curtain is still down";
    }
}

}  // namespace
