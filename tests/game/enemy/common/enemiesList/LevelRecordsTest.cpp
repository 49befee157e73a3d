/*
 * Checks that per-level battle records add up, outlive a save and load, lose no more than a
 * damaged entry, and merge without loss. The fixture opens the shared Preferences on a temporary
 * folder, and LevelRecords loads from and saves to whatever store is open. A test that needs
 * stored data therefore writes it through Save or Preferences first and calls Load after. The
 * merge test works on records in memory.
 */
#include "game/enemy/common/enemiesList/LevelRecords.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace {

namespace fs = std::filesystem;
using namespace enemy::common::enemiesList;
using engine::Preferences;

class LevelRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep parallel runs from sharing a folder.
        folder = fs::temp_directory_path() / ("ringbound-records-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        Preferences::Open(folder);
    }
    void TearDown() override {
        // The shared store moves off the temporary folder before that folder is deleted, so
        // nothing later in the process works on a deleted one.
        Preferences::Open(Preferences::DefaultFolder());
        fs::remove_all(folder);
    }

    fs::path folder;
};

TEST_F(LevelRecordsTest, AWinALossAndAFasterWinAddUpAndSurviveARestart) {
    const LevelId level{1, 2};
    struct Played {
        bool won;
        double seconds;
        int hits;
        // What AddBattle must return. The loss at 30 s is shorter than the three wins yet gives
        // false, and so does the win at 70 s, since 61.25 already stands.
        bool newBest;
    };
    // The second win is faster with more hits: a new best time, the fewest hits stay.
    for (Played b : {Played{true, 80.5, 1, true}, Played{false, 30, 3, false}, Played{true, 61.25, 2, true},
                     Played{true, 70, 1, false}}) {
        // Loading and saving around each battle makes the totals pass through the store instead of
        // growing in one object.
        LevelRecords records = LevelRecords::Load();
        EXPECT_EQ(records.At(level).AddBattle(b.won, b.seconds, b.hits), b.newBest) << b.seconds;
        records.Save();
    }
    Preferences::Open(folder);
    LevelRecords read = LevelRecords::Load();
    ASSERT_NE(read.Find(level), nullptr);
    const LevelRecord& record = *read.Find(level);
    EXPECT_EQ(record.attempts, 4);
    EXPECT_EQ(record.wins, 3);
    EXPECT_EQ(record.bestTimeInSec, 61.25);
    EXPECT_EQ(record.fewestHits, 1);
    // Lost battles count towards the total as well: 80.5 + 30 + 61.25 + 70 = 241.75.
    EXPECT_DOUBLE_EQ(record.totalTimeInSec, 241.75);
    EXPECT_EQ(read.Find({0, 0}), nullptr);

    // A level never won has no best to show.
    LevelRecord lost;
    EXPECT_FALSE(lost.AddBattle(false, 12, 3));
    EXPECT_FALSE(lost.bestTimeInSec.has_value());
    EXPECT_FALSE(lost.fewestHits.has_value());
}

// Pastes rest straight after the level number, so a non-empty rest must bring its own leading
// comma.
std::string RecordJson(int chapter, int level, const std::string& rest) {
    return R"({"chapter":)" + std::to_string(chapter) + R"(,"level":)" + std::to_string(level) + rest + "}";
}

TEST_F(LevelRecordsTest, ADamagedEntryCostsOnlyItsOwnLevelAndNeverAGrade) {
    const std::string good = R"(,"attempts":2,"wins":1,"bestTimeInSec":50,"fewestHits":0,"totalTimeInSec":90)";
    struct Damaged {
        const char* name;
        std::string entry;
        const char* warned;
    };
    const Damaged cases[] = {
        {"a count that is text", RecordJson(0, 1, R"(,"attempts":"2","wins":0,"totalTimeInSec":3)"), "\"attempts\""},
        {"a negative time", RecordJson(0, 1, R"(,"attempts":1,"wins":0,"totalTimeInSec":-3)"), "seconds"},
        {"more wins than attempts", RecordJson(0, 1, R"(,"attempts":1,"wins":2,"bestTimeInSec":5,"fewestHits":0,"totalTimeInSec":9)"),
         "more wins"},
        {"a win without its best", RecordJson(0, 1, R"(,"attempts":1,"wins":1,"totalTimeInSec":9)"), "best time"},
        {"an unknown field", RecordJson(0, 1, R"(,"attempts":1,"wins":0,"totalTimeInSec":9,"stars":3)"), "\"stars\""},
        {"no record at all", "7", "entry 1: 7 is not"},
        {"a second record of a level", RecordJson(0, 0, good), "a second record"},
    };
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    const std::string grades = R"({"enemyGroupList":[{"enemies":[{"winType":3},{"winType":2}]}]})";
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store per case: the copy kept by the case before would otherwise already hold
        // the key ending in 1.
        fs::remove_all(folder);
        Preferences::Open(folder);
        Preferences::Instance().SetString(EnemiesList::EnemiesSaveKey, grades);
        // The damaged entry sits between two good ones, at index 1 counted from zero, so finding
        // both 0:0 and 1:0 shows that reading goes on past it.
        std::string text = R"({"levels":[)" + RecordJson(0, 0, good) + "," + c.entry + "," + RecordJson(1, 0, good) + "]}";
        Preferences::Instance().SetString(LevelRecords::SaveKey, text);
        warnings.clear();

        LevelRecords records = LevelRecords::Load();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.warned), std::string::npos) << warnings[0];
        // The whole original text is kept, not just the bad entry.
        EXPECT_EQ(Preferences::Instance().GetString("levelRecords.damaged.1"), text);
        ASSERT_NE(records.Find({0, 0}), nullptr);
        EXPECT_EQ(records.Find({0, 0})->bestTimeInSec, 50);
        ASSERT_NE(records.Find({1, 0}), nullptr);
        EXPECT_EQ(records.Find({0, 1}), nullptr);

        // Reading again finds the damage already kept; the grades were never touched.
        LevelRecords::Load();
        EXPECT_FALSE(Preferences::Instance().HasKey("levelRecords.damaged.2"));
        EXPECT_EQ(Preferences::Instance().GetString(EnemiesList::EnemiesSaveKey), grades);
    }
    for (const char* whole : {"not json", R"({"levels":{}})", R"([1])"}) {
        SCOPED_TRACE(whole);
        LevelRecords::Damage damage;
        EXPECT_TRUE(LevelRecords::Read(nlohmann::json(whole), damage).Levels().empty());
        EXPECT_FALSE(damage.IsSound());
    }
}

TEST_F(LevelRecordsTest, TakingTheBetterRecordNeverLowersAField) {
    LevelRecords kept;
    // The values run attempts, wins, best time, fewest hits, total time.
    kept.At({0, 0}) = {5, 2, 40.0, 2, 300};
    kept.At({0, 1}) = {1, 0, std::nullopt, std::nullopt, 20};
    LevelRecords offered;
    offered.At({0, 0}) = {3, 1, 35.0, 3, 100};  // faster, but fewer attempts and more hits
    offered.At({0, 1}) = {1, 0, std::nullopt, std::nullopt, 10};
    offered.At({2, 0}) = {1, 1, 90.0, 0, 90};
    // The result lists the levels where some field improved. 0:1 is left out because its 10 s
    // total is below the 20 s kept and the rest is equal.
    EXPECT_EQ(kept.TakeBetter(offered), (std::vector<LevelId>{{0, 0}, {2, 0}}));
    // Fields are chosen one at a time: 35.0 comes from the offer, while 5 attempts, 2 wins, 2 hits
    // and 300 s stay.
    EXPECT_EQ(*kept.Find({0, 0}), (LevelRecord{5, 2, 35.0, 2, 300}));
    EXPECT_EQ(*kept.Find({0, 1}), (LevelRecord{1, 0, std::nullopt, std::nullopt, 20}));
    EXPECT_EQ(*kept.Find({2, 0}), offered.Levels().at({2, 0}));
}

}  // namespace
