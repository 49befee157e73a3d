/*
 * Checks that a board of chapters and levels keeps the best grade of each level through wins,
 * changes of the board and damage to the stored save. Tests put text into preferences first and
 * build the board afterwards, since filling the board is what merges stored grades into the
 * authored levels. Wins then go through the list, and the outcome is read back both from the board
 * and from the text or files written. Small helpers turn tables of grades into board records and
 * back, so one comparison covers shape and grades together. Preferences are shared by the whole
 * process, so the fixture points them at a folder of its own and restores them afterwards.
 */
#include "game/enemy/common/enemiesList/EnemiesList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/enemy/common/enemiesList/AssistedGrades.h"

namespace {

namespace fs = std::filesystem;
using namespace enemy::common::enemiesList;
using engine::Preferences;

using Grades = std::vector<std::vector<WinType>>;
// One-letter grades let a board be written as rows, one per chapter. In the saved JSON they are
// the numbers 0 to 3 in this order.
constexpr WinType N = WinType::None, B = WinType::Bronze, S = WinType::Silver, G = WinType::Gold;

// The outer vector holds chapters, the inner ones their levels. The same records serve as the
// authored board and, through ToJson, as saved text, so {{S, N}, {N}} stands for a chapter of two
// levels followed by a chapter of one.
EnemiesData DataOf(const Grades& grades) {
    std::vector<EnemyGroupData> groups;
    for (const auto& chapter : grades) {
        std::vector<EnemyData> enemies;
        for (WinType grade : chapter) enemies.emplace_back(grade);
        groups.emplace_back(std::move(enemies));
    }
    return EnemiesData(std::move(groups));
}

// The authored board: every level not won yet.
EnemiesData Authored(const std::vector<int>& levelsPerChapter) {
    Grades grades;
    // Forwards to the vector constructor that takes a count and a value: {2, 1} becomes {{N, N},
    // {N}}, and a count of 0 would give an empty chapter that still keeps its place.
    for (int levels : levelsPerChapter) grades.emplace_back(static_cast<std::size_t>(levels), N);
    return DataOf(grades);
}

// The inverse of DataOf. Empty chapters come back as empty rows, so comparing the result also
// catches a chapter or level that was dropped or added.
Grades GradesOf(const EnemiesData& data) {
    Grades grades;
    for (const auto& group : data.enemyGroupList) {
        grades.emplace_back();
        for (const auto& enemy : group.enemies) grades.back().push_back(enemy.winType);
    }
    return grades;
}

class EnemiesListTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep tests that run at the same time in separate
        // processes out of each other's folders.
        folder = fs::temp_directory_path() / ("ringbound-levels-" + std::to_string(::getpid()) + "-" + info->name());
        // A process id can come round again, so a folder left by an interrupted run is removed
        // before preferences read from it.
        fs::remove_all(folder);
        Preferences::Open(folder);
        Preferences::Instance().OnWrite([this](const std::string& key) { writtenKeys.push_back(key); });
    }
    void TearDown() override {
        // The callback captures this fixture, which is destroyed after the test while the
        // preferences live on. Left in place, the next write would push into a dead vector.
        Preferences::Instance().OnWrite({});
        // Preferences move back to the default folder before the test's own is deleted, so they
        // are not left working on a folder that is gone.
        Preferences::Open(Preferences::DefaultFolder());
        fs::remove_all(folder);
    }

    // Stores the text as the save and forgets that write, so writtenKeys afterwards holds only
    // what the tested code wrote.
    void Save(const std::string& json) {
        Preferences::Instance().SetString(EnemiesList::EnemiesSaveKey, json);
        writtenKeys.clear();
    }
    static std::string Saved() { return Preferences::Instance().GetString(EnemiesList::EnemiesSaveKey); }

    // A list whose chapters have the given level counts, with a boss template per level.
    EnemiesList& MakeList(const std::vector<int>& levelsPerChapter) {
        auto& list = world.CreateObject("levels").AddComponent<EnemiesList>();
        std::vector<EnemyTemplateGroup> groups;
        for (std::size_t g = 0; g < levelsPerChapter.size(); ++g) {
            std::vector<engine::Ref<engine::SceneObject>> bosses;
            // Templates carry their indices in their names, "boss-1-0" being chapter 1, level 0,
            // so a test can tell from the name alone which level is current.
            for (int i = 0; i < levelsPerChapter[g]; ++i)
                bosses.emplace_back(world.Templates().Create("boss-" + std::to_string(g) + "-" + std::to_string(i)));
            groups.emplace_back(std::move(bosses));
        }
        list.InitEnemiesTemplates(std::move(groups));
        // This call reads the stored save, so a Save meant for this list has to come before
        // MakeList.
        list.FillByActualEnemiesData(Authored(levelsPerChapter));
        return list;
    }

    fs::path folder;
    std::vector<std::string> writtenKeys;
    engine::World world;
};

TEST_F(EnemiesListTest, FirstWinWithNothingSavedWritesTheCompactJsonAndReadsBack) {
    auto& list = MakeList({2, 1});
    ASSERT_NE(list.CurrEnemyData(), nullptr);
    EXPECT_EQ(list.CurrEnemyData()->winType, N);

    // The argument is the health the player has left, and it decides the grade: 2 gives silver. No
    // level was selected, so the win goes to chapter 0, level 0, the starting position.
    list.OnEnemyDefeated(2);

    EXPECT_EQ(list.GetLastWinType(), S);
    EXPECT_EQ(Saved(), R"({"enemyGroupList":[{"enemies":[{"winType":2},{"winType":0}]},{"enemies":[{"winType":0}]}]})");
    Preferences::Open(folder);  // as the next run reads it from disk
    EXPECT_EQ(GradesOf(list.FillByActualEnemiesData(Authored({2, 1}))), (Grades{{S, N}, {N}}));
}

TEST_F(EnemiesListTest, AGradeIsNeverLoweredAndAnEqualOrLowerWinWritesNothing) {
    const std::string goldSave = R"({"enemyGroupList":[{"enemies":[{"winType":3}]}]})";
    struct Case {
        int playerHealthCount;
        WinType shownGrade;
    };
    // The last win's grade and the stored one part here: winning with 1 health shows bronze while
    // the level stays gold. Zero and negative health earn no grade instead of wrapping or failing.
    for (Case c : {Case{1, B}, Case{3, G}, Case{0, N}, Case{-2, N}}) {
        SCOPED_TRACE(c.playerHealthCount);
        Save(goldSave);
        auto& list = MakeList({1});
        list.OnEnemyDefeated(c.playerHealthCount);
        EXPECT_EQ(list.GetLastWinType(), c.shownGrade);
        EXPECT_EQ(list.CurrEnemyData()->winType, G);
        EXPECT_EQ(Saved(), goldSave);
        EXPECT_TRUE(writtenKeys.empty());
    }
}

TEST_F(EnemiesListTest, ASlowerWinThatRaisesTheGradeMarksItAssistedUntilAFullSpeedWinAtLeastAsGood) {
    auto& list = MakeList({2});
    // Taken before any win, to prove at the end that the wins did reach the grades' save.
    const std::string gradesBefore = Saved();
    struct Win {
        float speed;
        int health;
        WinType stored;
        bool assisted;
    };
    // The rows are one history on a single level, each starting from what the row before left, so
    // their order matters. The gold won at 0.7 stays marked through a full-speed silver, because
    // that win did not earn the gold, and loses the mark only at the full-speed win with 3 health.
    const Win wins[] = {
        {0.8f, 1, B, true},   // the first win, slower: marked
        {1.0f, 1, B, false},  // as good at full speed: cleared
        {0.7f, 3, G, true},   // better, slower: marked again
        {1.0f, 2, G, true},   // worse at full speed: the gold is still the slower one's
        {0.9f, 1, G, true},   // worse and slower: nothing changes
        {1.0f, 3, G, false},  // as good at full speed: cleared
        {0.8f, 3, G, false},  // as good but slower: the full-speed gold stands
    };
    for (const Win& win : wins) {
        SCOPED_TRACE(std::to_string(win.speed) + " with " + std::to_string(win.health));
        list.OnEnemyDefeated(win.health, win.speed);
        EXPECT_EQ(list.CurrEnemyData()->winType, win.stored);
        EXPECT_EQ(AssistedGrades::IsAssisted(0, 0), win.assisted);
        // The neighbouring level is checked after each win, since a mark must belong to one
        // chapter and level pair.
        EXPECT_FALSE(AssistedGrades::IsAssisted(0, 1));
    }
    EXPECT_NE(Saved(), gradesBefore);
    EXPECT_EQ(Saved().find("assist"), std::string::npos) << "the grades' own format stays as it is";

    // A damaged list reads as no marks, with one warning, and a win writes a sound one.
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
    // The first text has one readable entry between brackets and two unreadable ones, the second
    // has none. Both give a single warning, even with several bad entries and two lookups.
    for (const char* damaged : {R"(["0:0", 7, "x:1"])", "{not json"}) {
        SCOPED_TRACE(damaged);
        warnings.clear();
        Preferences::Instance().SetString(AssistedGrades::AssistedKey, damaged);
        EXPECT_EQ(AssistedGrades::IsAssisted(0, 0), std::string(damaged).starts_with("[")) << "readable entries stay";
        EXPECT_FALSE(AssistedGrades::IsAssisted(1, 0));
        EXPECT_EQ(warnings.size(), 1u);
    }
    // Level 1 has no grade yet, so a bronze at 0.7 raises it and earns a mark. The damaged text is
    // replaced as a whole by a list with this one entry, written as chapter:level.
    list.SetCurrentEnemy(0, 1);
    list.OnEnemyDefeated(1, 0.7f);
    EXPECT_EQ(Preferences::Instance().GetString(AssistedGrades::AssistedKey), R"(["0:1"])");
}

TEST_F(EnemiesListTest, AHealthCountAboveGoldStoresGold) {
    auto& list = MakeList({1});
    list.OnEnemyDefeated(5);
    EXPECT_EQ(list.GetLastWinType(), G);
    EXPECT_EQ(Saved(), R"({"enemyGroupList":[{"enemies":[{"winType":3}]}]})");
}

TEST_F(EnemiesListTest, NextAvailableEnemy) {
    struct Case {
        const char* name;
        Grades saved;
        int group, level;
        int expectedGroup, expectedLevel;
    };
    // From a level that is not the chapter's last, the step goes to the next level whether won or
    // not. From the last level it goes back to the chapter's first level not yet won: {G, N, S} at
    // 2 gives 1. If there is none, the next chapter starts at 0, and at the end of the last
    // chapter the position stays.
    const Case cases[] = {
        {"a later level is open", {{G, N, S}, {N, N}}, 0, 2, 0, 1},
        {"chapter complete", {{G, G, S}, {N, N}}, 0, 2, 1, 0},
        {"next level even when won", {{N, G, N}, {N, N}}, 0, 0, 0, 1},
        {"next level of a complete chapter", {{G, G, G}, {N, N}}, 0, 0, 0, 1},
        {"first open level comes back first", {{N, N, G}, {N, N}}, 0, 2, 0, 0},
        {"last level of the last chapter stays", {{G, G, G}, {G, G}}, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save(engine::ToJson(DataOf(c.saved)));
        auto& list = MakeList({3, 2});
        // The position is set after the board is built, since indices are checked against the
        // board's levels.
        list.SetCurrentEnemy(c.group, c.level);
        list.NextAvailableEnemy();
        EXPECT_EQ(list.GetCurrentEnemyGroupId(), c.expectedGroup);
        EXPECT_EQ(list.GetCurrentEnemyId(), c.expectedLevel);
        EXPECT_EQ(list.CurrentEnemyTemplate()->name,
                  "boss-" + std::to_string(c.expectedGroup) + "-" + std::to_string(c.expectedLevel));
    }
}

// The answer depends on the chapter alone: with {2, 3}, level 0 of chapter 1 already counts as
// last although two levels follow it.
TEST_F(EnemiesListTest, IsLastEnemyOnEveryLevelOfTheLastChapterOnly) {
    auto& list = MakeList({2, 3});
    for (int level : {0, 1}) {
        list.SetCurrentEnemy(0, level);
        EXPECT_FALSE(list.IsLastEnemy()) << level;
    }
    for (int level : {0, 1, 2}) {
        list.SetCurrentEnemy(1, level);
        EXPECT_TRUE(list.IsLastEnemy()) << level;
    }
}

TEST_F(EnemiesListTest, IndicesThatNameNoLevelAreIgnored) {
    auto& list = MakeList({2, 1});
    // Starts away from the default 0, 0, so an index that was wrongly accepted or reset the
    // position would show.
    list.SetCurrentEnemy(1, 0);
    // Besides the negatives, these are the first indices past each end: level 2 of a chapter of
    // two, level 1 of a chapter of one, and chapter 2 of two.
    for (auto [group, level] : {std::pair{-1, 0}, {0, -1}, {0, 2}, {1, 1}, {2, 0}}) {
        list.SetCurrentEnemy(group, level);
        EXPECT_EQ(list.GetCurrentEnemyGroupId(), 1);
        EXPECT_EQ(list.GetCurrentEnemyId(), 0);
    }
    EXPECT_EQ(list.CurrentEnemyTemplate()->name, "boss-1-0");
}

TEST_F(EnemiesListTest, BeforeTheBoardIsBuiltThereIsNoCurrentBossAndNothingBreaks) {
    auto& list = world.CreateObject("levels").AddComponent<EnemiesList>();
    EXPECT_EQ(list.CurrEnemyData(), nullptr);
    EXPECT_EQ(list.CurrEnemyGroupData(), nullptr);
    EXPECT_EQ(list.CurrentEnemyTemplate(), nullptr);
    EXPECT_TRUE(list.IsLastEnemy());  // so a next battle ends the game rather than loading no boss

    // A win without a board is still graded, since the grade comes from the health alone, but
    // there is no level to store it in and so nothing is written.
    list.OnEnemyDefeated(3);
    list.NextAvailableEnemy();

    EXPECT_EQ(list.GetLastWinType(), G);
    EXPECT_TRUE(writtenKeys.empty());
    EXPECT_EQ(list.GetCurrentEnemyGroupId(), 0);
    EXPECT_EQ(list.GetCurrentEnemyId(), 0);
}

// The board shown takes its shape from the authored levels, matched by position. Saved {{G}, {}}
// on a board of {2, 1} gives {{G, N}, {N}}, and grades past the board's end are not shown.
TEST_F(EnemiesListTest, SavesOfAnotherShapeKeepTheGradesOfTheLevelsStillAuthored) {
    struct Case {
        const char* name;
        Grades saved;
        Grades expected;
    };
    const Case cases[] = {
        {"more levels saved", {{G, S, B}, {G, S}}, {{G, S}, {G}}},
        {"fewer levels saved", {{G}, {}}, {{G, N}, {N}}},
        {"a chapter no longer authored", {{G, G}, {S}, {B, B}}, {{G, G}, {S}}},
        {"a chapter added since", {{B, S}}, {{B, S}, {N}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save(engine::ToJson(DataOf(c.saved)));
        auto& list = world.CreateObject("levels").AddComponent<EnemiesList>();
        EXPECT_EQ(GradesOf(list.FillByActualEnemiesData(Authored({2, 1}))), c.expected);
    }
}

TEST_F(EnemiesListTest, AWinOnALevelTheSaveLackedWritesTheAuthoredShape) {
    Save(R"({"enemyGroupList":[{"enemies":[{"winType":3}]}]})");
    auto& list = MakeList({2, 1});
    list.SetCurrentEnemy(1, 0);
    list.OnEnemyDefeated(2);
    // The whole board is written, not just the level won, so chapter 0 gains its second level as 0
    // while its stored gold survives.
    EXPECT_EQ(Saved(), R"({"enemyGroupList":[{"enemies":[{"winType":3},{"winType":0}]},{"enemies":[{"winType":2}]}]})");
}

// Saves as a damaged or hand-edited file may hold them: `stored` is the raw JSON of the
// value under "enemiesSavedState" in preferences.json, read by the board {3 levels, 1 level}.
struct DamagedSave {
    const char* name;
    std::string stored;
    Grades expected;
    const char* warned;  // a part of the one warning
};

// Preferences keep the save as text inside their own JSON, so the record's quotes have to be
// escaped: {"a":1} becomes "{\"a\":1}".
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }
// Plain text joining, so a chapter may hold broken records. The second chapter defaults to one
// bronze level, which shows that damage in the first does not spread.
std::string SaveOf(const std::string& firstChapter, const std::string& secondChapter = R"([{"winType":1}])") {
    return R"({"enemyGroupList":[{"enemies":)" + firstChapter + R"(},{"enemies":)" + secondChapter + "}]}";
}

// A bad level record costs only its own level: 1e400 overflows a double, yet the gold before it
// stays. Grades must be whole numbers from 0 to 3, so 7, -1 and even 2.0 read as not won, while an
// extra field beside a good grade only causes a warning. Where the outer structure cannot be read,
// all levels start as not won. The last row is not Quoted, and its grades are still read.
const DamagedSave DamagedSaves[] = {
    {"a grade too large for any number", Quoted(SaveOf(R"([{"winType":3},{"winType":1e400}])")), {{G, N, N}, {B}},
     "chapter 0 level 1"},
    {"a field name damaged", Quoted(SaveOf(R"([{"winType":3},{"wintype":2}])")), {{G, N, N}, {B}},
     "chapter 0 level 1: unknown field \"wintype\""},
    {"a missing field", Quoted(SaveOf(R"([{},{"winType":2}])")), {{N, S, N}, {B}}, "chapter 0 level 0: no \"winType\""},
    {"one unreadable grade among good ones", Quoted(SaveOf(R"([{"winType":3},{"winType":"gold"},{"winType":2}])")),
     {{G, N, S}, {B}}, "chapter 0 level 1"},
    {"grades past the scale", Quoted(SaveOf(R"([{"winType":7},{"winType":-1},{"winType":2.0}])")), {{N, N, N}, {B}},
     "chapter 0 level 2"},
    {"a grade past every integer", Quoted(SaveOf(R"([{"winType":18446744073709551615}])")), {{N, N, N}, {B}},
     "chapter 0 level 0"},
    {"a field too many beside a good grade", Quoted(SaveOf(R"([{"winType":3,"stars":1}])")), {{G, N, N}, {B}},
     "unknown field \"stars\""},
    {"a chapter that is no record", Quoted(R"({"enemyGroupList":[7,{"enemies":[]}]})"),
     {{N, N, N}, {N}}, "chapter 0: 7 is not a chapter's record"},
    {"chapters that are no list", Quoted(R"({"enemyGroupList":{"enemies":[]}})"), {{N, N, N}, {N}}, "enemyGroupList"},
    {"cut short", Quoted(R"({"enemyGroupList":[{"enemies":[{"winType":3})"), {{N, N, N}, {N}}, "not valid JSON"},
    {"not JSON", Quoted("not json"), {{N, N, N}, {N}}, "not valid JSON"},
    {"a blank", Quoted(" "), {{N, N, N}, {N}}, "not valid JSON"},
    {"nested too deep", Quoted(std::string(20000, '[') + std::string(20000, ']')), {{N, N, N}, {N}}, "nested deeper"},
    {"a number instead of the text", "5", {{N, N, N}, {N}}, "not a text"},
    {"an array instead of the text", "[1,2]", {{N, N, N}, {N}}, "not a text"},
    {"the record itself instead of its text", SaveOf(R"([{"winType":3},{"winType":2}])"), {{G, S, N}, {B}}, "not a text"},
};

TEST_F(EnemiesListTest, ADamagedSaveKeepsEveryReadableGradeWarnsAndIsKeptAsideVerbatim) {
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    for (const DamagedSave& c : DamagedSaves) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Written straight to the file, because SetString could not store a bare number or array.
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Open reads the file.
        std::ofstream(folder / Preferences::FileName) << R"({"enemiesSavedState": )" << c.stored << "}";
        Preferences::Open(folder);
        auto stored = *Preferences::Instance().GetValue(EnemiesList::EnemiesSaveKey);
        // The copy set aside is text: a string is kept as its content without the outer quotes,
        // any other value as its JSON dump.
        std::string verbatim = stored.is_string() ? stored.get<std::string>() : stored.dump();
        // Drops whatever opening the file reported, so the count below covers only the filling of
        // the board.
        warnings.clear();

        auto& list = world.CreateObject("levels").AddComponent<EnemiesList>();
        EXPECT_EQ(GradesOf(list.FillByActualEnemiesData(Authored({3, 1}))), c.expected);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.warned), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("enemiesSavedState.damaged.1"), std::string::npos) << warnings[0];
        EXPECT_EQ(Preferences::Instance().GetString("enemiesSavedState.damaged.1"), verbatim);

        // The board built again finds the same damage already kept.
        list.FillByActualEnemiesData(Authored({3, 1}));
        EXPECT_FALSE(Preferences::Instance().HasKey("enemiesSavedState.damaged.2"));

        // A win writes a sound save that holds every grade read, and reads back without a word.
        list.SetCurrentEnemy(0, 2);
        list.OnEnemyDefeated(3);
        Grades expected = c.expected;
        // The win was on level 2 with 3 health, so that entry becomes gold whatever was read
        // there. Each table row expects three levels in the first chapter, so the index exists.
        expected[0][2] = G;
        Preferences::Open(folder);
        warnings.clear();
        EXPECT_EQ(GradesOf(list.FillByActualEnemiesData(Authored({3, 1}))), expected);
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        EXPECT_EQ(Preferences::Instance().GetString("enemiesSavedState.damaged.1"), verbatim);
    }
}

TEST_F(EnemiesListTest, ALaterDamageIsKeptBesideTheEarlierOne) {
    engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
    Save("first damage");
    MakeList({1});
    // Different damage takes the next free number instead of overwriting the first copy, whereas
    // the same damage met again gets no second one.
    Save("second damage");
    MakeList({1});
    EXPECT_EQ(Preferences::Instance().GetString("enemiesSavedState.damaged.1"), "first damage");
    EXPECT_EQ(Preferences::Instance().GetString("enemiesSavedState.damaged.2"), "second damage");
}

TEST_F(EnemiesListTest, AWinKeepsTheGradesOfSavedLevelsTheBoardDoesNotShow) {
    struct Case {
        Grades saved;
        Grades written;
    };
    // The board is {2, 1} and the win turns level 0 to gold. Grades won beyond the board are
    // written back, and trailing levels not won are cut. In the second case the empty third
    // chapter must stay, because chapters are matched by position and the fourth holds a bronze.
    // In the third nothing won follows the board, so the extra chapter goes.
    const Case cases[] = {
        {{{N, S, B}, {G, S}, {B}}, {{G, S, B}, {G, S}, {B}}},
        {{{N, N, N, N}, {N}, {}, {B, N}}, {{G, N}, {N}, {}, {B}}},  // levels not won past the board go
        {{{N}, {}, {N, N}}, {{G, N}, {N}}},
    };
    for (const Case& c : cases) {
        Save(engine::ToJson(DataOf(c.saved)));
        auto& list = MakeList({2, 1});
        list.OnEnemyDefeated(3);
        EXPECT_EQ(Saved(), engine::ToJson(DataOf(c.written)));
    }
}

TEST_F(EnemiesListTest, AWarningAboutAManyTimesDamagedSaveStaysShort) {
    std::string levels;
    // Each empty record lacks its grade and so counts as one damage. Of the 1000, eight are
    // spelled out and 992 summed up, including levels far past the board of two.
    for (int i = 0; i < 1000; ++i) levels += std::string(i ? "," : "") + "{}";
    Save(R"({"enemyGroupList":[{"enemies":[)" + levels + "]}]}");
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
    MakeList({2});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("and 992 more"), std::string::npos) << warnings[0];
    EXPECT_LT(warnings[0].size(), 1000u);
}

TEST_F(EnemiesListTest, TheFirstListOutlivesSceneLoadsAndALaterOneRemovesItself) {
    world.Scenes().Register("MainMenu", [](engine::World& w) { w.CreateObject("levels").AddComponent<EnemiesList>(); });
    // The second scene is empty, so if a list is still there after the load, it is the first one
    // that survived.
    world.Scenes().Register("Game", [](engine::World&) {});
    world.Scenes().LoadNow("MainMenu");
    EnemiesList* first = EnemiesList::Instance();
    ASSERT_NE(first, nullptr);
    first->FillByActualEnemiesData(Authored({1, 2}));
    first->SetCurrentEnemy(1, 1);
    first->OnEnemyDefeated(1);

    world.Scenes().Load("Game");
    // LoadNow takes effect at once, while a scene asked for with Load is checked only after a
    // step.
    world.Step(0.02f);
    EXPECT_EQ(EnemiesList::Instance(), first);
    world.Scenes().Load("MainMenu");
    world.Step(0.02f);

    EXPECT_EQ(EnemiesList::Instance(), first);
    EXPECT_TRUE(first->Enabled());
    EXPECT_EQ(first->GetCurrentEnemyGroupId(), 1);
    EXPECT_EQ(first->GetCurrentEnemyId(), 1);
    EXPECT_EQ(first->GetLastWinType(), B);
    // One more step lets the second list's removal take effect. Only the component goes: its
    // object is the one root left in the active scene, so the surviving list's object is not among
    // the scene's roots.
    world.Step(0.02f);
    ASSERT_EQ(world.Scenes().Active().Roots().size(), 1u) << "the second list's object stays";
    EXPECT_EQ(world.Scenes().Active().Roots().front()->GetComponent<EnemiesList>(), nullptr);

    world.DestroyImmediate(first->Object());
    EXPECT_EQ(EnemiesList::Instance(), nullptr);
}

// Damage between two starts, with and without the backup that the last save left: each
// level is restored from the backup or reported lost, and the warning counts both.
TEST_F(EnemiesListTest, DamagedGradesComeBackFromTheBackupOrAreCountedAsGone) {
    auto& first = MakeList({3, 1});
    // Pairs of level and health left, giving gold, silver and bronze. With the silver in chapter 1
    // they make up the truth that restored boards are compared with.
    for (auto [level, health] : {std::pair{0, 3}, {1, 2}, {2, 1}}) {
        first.SetCurrentEnemy(0, level);
        first.OnEnemyDefeated(health);
    }
    first.SetCurrentEnemy(1, 0);
    first.OnEnemyDefeated(2);
    const Grades truth = {{G, S, B}, {S}};
    auto readFile = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string good = readFile(folder / Preferences::FileName);
    const std::string backup = readFile(folder / Preferences::BackupFileName);
    // The backup must match the main file after the last save, or restoring from it could not give
    // back all the grades.
    ASSERT_EQ(good, backup);
    // Level 1's grade 2 as the file holds it, inside the saved text.
    const std::string silver = R"({\"winType\":2})";
    // Without a match, the replacement below would start at npos and throw.
    ASSERT_NE(good.find(silver), std::string::npos);
    // Only the first match changes, which is chapter 0, level 1, though chapter 1 holds a silver
    // too. The checksum is left as it was, so it no longer fits the text.
    auto replaced = [&](const std::string& with) {
        std::string text = good;
        text.replace(text.find(silver), silver.size(), with);
        return text;
    };
    auto legacy = [&](const std::string& with) {  // as a file from before the checksum
        auto values = nlohmann::json::parse(replaced(with));
        values.erase(Preferences::ChecksumKey);
        return values.dump();
    };

    struct Case {
        const char* name;
        std::string file;
        bool withBackup;
        Grades expected;
        const char* warned;
    } cases[] = {
        {"a grade unreadable in an old file", legacy(R"({\"winType\":\"x\"})"), true, truth,
         "1 grade restored from the backup, 0 levels whose grade is gone"},
        {"the same without the backup", legacy(R"({\"winType\":\"x\"})"), false, {{G, N, B}, {S}},
         "0 grades restored from the backup, 1 level whose grade is gone"},
        {"a digit changed under the checksum", replaced(R"({\"winType\":0})"), true, truth, "1 grade restored"},
        {"the same without the backup", replaced(R"({\"winType\":0})"), false, {{G, N, B}, {S}}, "cannot be checked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / Preferences::FileName, std::ios::binary) << c.file;
        if (c.withBackup) std::ofstream(folder / Preferences::BackupFileName, std::ios::binary) << backup;
        std::vector<std::string> warnings;
        // Set before Open, since a warning may come from opening the file as well as from filling
        // the board. The loop further down therefore accepts the text in whichever warning holds
        // it.
        engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
        Preferences::Open(folder);
        auto& list = world.CreateObject("levels").AddComponent<EnemiesList>();
        EXPECT_EQ(GradesOf(list.FillByActualEnemiesData(Authored({3, 1}))), c.expected);
        bool warned = false;
        for (const auto& warning : warnings) warned = warned || warning.find(c.warned) != std::string::npos;
        EXPECT_TRUE(warned) << (warnings.empty() ? "no warning" : warnings.back());
        // Nothing this start read reaches the backup, whatever is saved after.
        Preferences::Instance().SetInt("currentLang", 1);
        if (c.withBackup) {
            EXPECT_EQ(readFile(folder / Preferences::BackupFileName), backup);
        }
    }
}

}  // namespace
