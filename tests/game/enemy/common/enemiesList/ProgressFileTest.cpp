/*
 * Checks moving progress between two devices: an export from one store is imported into another,
 * keeping the better of each value. The fixture fills a phone store, exports it, then opens a
 * desktop store with its own progress and leaves that one open. The tests therefore import the
 * phone's text into the desktop's state. One checks the merge, the other that a refused file
 * leaves the saved progress as it was.
 */
#include "game/enemy/common/enemiesList/ProgressFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/Preferences.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace {

namespace fs = std::filesystem;
using namespace enemy::common::enemiesList;
using engine::Preferences;

// Builds the text of two groups: 0:0 and 0:1 with the given grades, then a lone level with 0. It
// is compared with the stored text as a whole, so its layout must match what an import writes.
std::string GradesSave(const std::string& first, const std::string& second) {
    return R"({"enemyGroupList":[{"enemies":[{"winType":)" + first + R"(},{"winType":)" + second +
           R"(}]},{"enemies":[{"winType":0}]}]})";
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProgressFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / ("ringbound-progress-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(root);
        // The phone: Silver on 0:0 with a fast win and its replay, Gold on 0:1.
        Preferences::Open(root / "phone");
        Preferences::Instance().SetString(EnemiesList::EnemiesSaveKey, GradesSave("2", "3"));
        LevelRecords phone;
        phone.At({0, 0}) = {4, 2, 30.0, 1, 200};
        phone.At({0, 1}) = {1, 1, 50.0, 0, 50};
        phone.Save();
        engine::AtomicFile::Write(ProgressFile::BestWinReplayPath({0, 0}), "phone's best of 0:0");
        // The export must come before the desktop is opened, as it takes the progress of the store
        // open at the time.
        exported = ProgressFile::Export();
        // The desktop: Gold on 0:0 with a slower win, nothing on 0:1.
        Preferences::Open(root / "desktop");
        Preferences::Instance().SetString(EnemiesList::EnemiesSaveKey, GradesSave("3", "0"));
        LevelRecords desktop;
        desktop.At({0, 0}) = {6, 1, 45.0, 0, 300};
        desktop.Save();
        engine::AtomicFile::Write(ProgressFile::BestWinReplayPath({0, 0}), "desktop's best of 0:0");
    }
    void TearDown() override {
        Preferences::Open(Preferences::DefaultFolder());
        fs::remove_all(root);
    }

    fs::path root;
    std::string exported;
};

TEST_F(ProgressFileTest, AnImportKeepsTheBetterOfEachAndLowersNothing) {
    ProgressFile::Changes changes = ProgressFile::Import(exported, "phone.progress");
    EXPECT_EQ(changes.gradesRaised, 1);   // 0:1 None to Gold; 0:0 keeps its Gold over Silver
    EXPECT_EQ(changes.recordsRaised, 2);  // 0:0's time and 0:1's all
    EXPECT_EQ(changes.replaysTaken, 1);   // the phone's faster win of 0:0
    EXPECT_EQ(Preferences::Instance().GetString(EnemiesList::EnemiesSaveKey), GradesSave("3", "3"));
    LevelRecords records = LevelRecords::Load();
    // Counts and total time take the larger value, best time and hits the smaller: attempts max(4,
    // 6) = 6, wins max(2, 1) = 2, time min(30, 45) = 30, hits min(1, 0) = 0. Adding them up would
    // make a second import of the same file raise them again.
    EXPECT_EQ(*records.Find({0, 0}), (LevelRecord{6, 2, 30.0, 0, 300}));
    EXPECT_EQ(*records.Find({0, 1}), (LevelRecord{1, 1, 50.0, 0, 50}));
    EXPECT_EQ(ReadAll(ProgressFile::BestWinReplayPath({0, 0})), "phone's best of 0:0");

    // The same file again finds nothing better.
    EXPECT_FALSE(ProgressFile::Import(exported, "phone.progress").Any());
}

TEST_F(ProgressFileTest, ADamagedOrForeignFileNamesWhatIsWrongAndChangesNothing) {
    std::string flipped = exported;
    flipped[flipped.find("winType") + 9] ^= 1;
    std::string otherVersion = exported;
    // Swaps 11 characters for 11, so just the version number differs. If the text were not found,
    // replace would throw and fail the test.
    otherVersion.replace(otherVersion.find("\"version\":1"), 11, "\"version\":7");
    struct Case {
        const char* name;
        std::string text;
        const char* named;
    };
    const Case cases[] = {
        {"truncated", exported.substr(0, exported.size() * 2 / 3), "damaged"},
        {"a byte changed", flipped, "checksum"},
        {"another version", otherVersion, "version"},
        {"a replay, not progress", R"({"format":"ringbound-replay"})", "not a Ringbound progress file"},
        {"empty", "", "damaged"},
    };
    const fs::path prefsFile = Preferences::Instance().FilePath();
    const std::string before = ReadAll(prefsFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The second argument is the name that the error text must repeat.
            ProgressFile::Import(c.text, "moved.progress");
            ADD_FAILURE() << "imported";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("moved.progress"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
        // The cases share one desktop state with no reset between them, so checking after each one
        // ties a stray write to the case that made it.
        EXPECT_EQ(ReadAll(prefsFile), before);
        EXPECT_EQ(ReadAll(ProgressFile::BestWinReplayPath({0, 0})), "desktop's best of 0:0");
    }
}

}  // namespace
