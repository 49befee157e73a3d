#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameSetup.h"
#include "app/SimRig.h"

namespace {

namespace fs = std::filesystem;
using sim_rig::ScratchFolder;

void MakeAssets(const fs::path& folder) { fs::create_directories(folder / "sprites"); }

// The program finds its assets wherever its prefix was installed or unpacked; a folder without
// sprites is not taken for them, and the environment always wins.
TEST(GameSetup, FindsTheAssetsOfAnInstalledOrUnpackedProgram) {
    ScratchFolder root;
    const fs::path installed = root.Path() / "opt" / "games";
    fs::create_directories(installed);
    MakeAssets(root.Path() / "opt" / "share" / "games" / "ringbound");
    const fs::path unpacked = root.Path() / "zip";
    MakeAssets(unpacked / "assets");
    const fs::path bare = root.Path() / "bare";
    fs::create_directories(bare / "assets");  // no sprites in it
    const fs::path builtIn = RINGBOUND_ASSETS_DIR;

    EXPECT_EQ(app::GameSetup::FindAssets(nullptr, installed), root.Path() / "opt" / "share" / "games" / "ringbound");
    EXPECT_EQ(app::GameSetup::FindAssets(nullptr, unpacked), unpacked / "assets");
    EXPECT_EQ(app::GameSetup::FindAssets(nullptr, bare), builtIn);
    EXPECT_EQ(app::GameSetup::FindAssets(nullptr, {}), builtIn);
    EXPECT_EQ(app::GameSetup::FindAssets("", bare), builtIn);
    EXPECT_EQ(app::GameSetup::FindAssets("/elsewhere", installed), fs::path("/elsewhere"));
}

}  // namespace
