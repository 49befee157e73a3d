#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ShotCommand.h"
#include "app/SimRig.h"
#include "engine/Preferences.h"

namespace {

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

}  // namespace
