/*
 * Plays the platform's side of moving progress between devices: the fixture listens for files
 * handed over and for requests for a file, and holds back the reply until `PlayerPicks` gives it.
 * Two preference folders stand for two devices, one whose grades are exported to picked.json and a
 * fresh one in which the card runs. An export is judged by the files handed over, an import by the
 * grades that reach the fresh preferences.
 */
#include "game/ui/screens/settings/ProgressTransfer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/FileHandover.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/enemy/common/enemiesList/ProgressFile.h"

namespace {

namespace fs = std::filesystem;
using enemy::common::enemiesList::EnemiesList;
using enemy::common::enemiesList::ProgressFile;
using engine::FileHandover;
using engine::Preferences;
using ui::screens::settings::ProgressTransfer;

constexpr const char* GoldOnTheFirstLevel = R"({"enemyGroupList":[{"enemies":[{"winType":3}]}]})";

// A platform that hands files over (a browser page): what the card wrote for the player, and
// the player's file, which arrives when the test says so.
class ProgressTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        root = fs::temp_directory_path() / ("ringbound-transfer-" + std::to_string(::getpid()));
        fs::remove_all(root);
        ::setenv("RINGBOUND_PROGRESS_FILE", (root / "carried.json").c_str(), 1);
        // The player's file, from another device with gold on the first level.
        Preferences::Open(root / "other");
        // Export has to run while the other device's preferences are open. `here` is opened after
        // it, so the grades start out absent and can come from the import alone.
        Preferences::Instance().SetString(EnemiesList::EnemiesSaveKey, GoldOnTheFirstLevel);
        engine::AtomicFile::Write(root / "picked.json", ProgressFile::Export());
        Preferences::Open(root / "here");
        FileHandover::Listen([this](const fs::path& file) { handedOver.push_back(file); },
                             [this](const fs::path& wanted, FileHandover::Ready ready) {
                                 // Stores the reply without calling it, so a test can look at the
                                 // state between the request and the pick.
                                 asked.push_back(wanted);
                                 picked = std::move(ready);
                             });
        auto& canvas = engine::ui::CreateCanvas(world, "Canvas").Object();
        card = &canvas.AddComponent<ProgressTransfer>();
        card->status = engine::ui::CreateElement(canvas, "Status").Object().AddComponent<engine::ui::Text>();
        world.Step(1.0f / 60);
    }
    void TearDown() override {
        // The listeners capture this fixture, so they are taken off before it goes. The
        // preferences likewise move to another folder before theirs is deleted.
        FileHandover::Listen(nullptr, nullptr);
        ::unsetenv("RINGBOUND_PROGRESS_FILE");
        Preferences::Open(Preferences::DefaultFolder());
        fs::remove_all(root);
    }
    // The file must be in place before the reply runs, since the import reads it from there. Needs
    // an Import first, which is what fills `picked`.
    void PlayerPicks() {
        fs::copy_file(root / "picked.json", ProgressTransfer::TransferFile(), fs::copy_options::overwrite_existing);
        picked();
    }
    std::optional<std::string> Grades() { return Preferences::Instance().GetValue(EnemiesList::EnemiesSaveKey); }

    fs::path root;
    engine::World world;
    ProgressTransfer* card = nullptr;
    std::vector<fs::path> handedOver, asked;
    FileHandover::Ready picked;
};

TEST_F(ProgressTransferTest, AnExportIsHandedOverOnceWritten) {
    card->Export();
    ASSERT_EQ(handedOver, std::vector<fs::path>{ProgressTransfer::TransferFile()});
    EXPECT_TRUE(fs::exists(handedOver[0]));
    EXPECT_EQ(card->status->entry, "progress_exported");
}

TEST_F(ProgressTransferTest, AnImportReadsTheFileOnlyOnceThePlayerHasPickedIt) {
    card->Import();
    ASSERT_EQ(asked, std::vector<fs::path>{ProgressTransfer::TransferFile()});
    EXPECT_FALSE(Grades());
    PlayerPicks();
    EXPECT_NE(Grades().value_or("").find(R"("winType":3)"), std::string::npos);
    EXPECT_EQ(card->status->entry, "progress_imported");
}

// The player may take a while over the choice: the card may have closed by then.
TEST_F(ProgressTransferTest, APickAfterTheCardClosedIsStillImported) {
    card->Import();
    // The card sits on the canvas object, so the status text goes with it and `card` dangles; the
    // preferences are what is left to check.
    world.DestroyImmediate(card->Object());
    PlayerPicks();
    EXPECT_NE(Grades().value_or("").find(R"("winType":3)"), std::string::npos);
}

}  // namespace
