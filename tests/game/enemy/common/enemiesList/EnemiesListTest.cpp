#include "game/enemy/common/enemiesList/EnemiesList.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;
using namespace enemy::common::enemiesList;
using engine::Preferences;

using Grades = std::vector<std::vector<WinType>>;
constexpr WinType N = WinType::None, B = WinType::Bronze, S = WinType::Silver, G = WinType::Gold;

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
    for (int levels : levelsPerChapter) grades.emplace_back(static_cast<std::size_t>(levels), N);
    return DataOf(grades);
}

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
        folder = fs::temp_directory_path() / ("ringbound-levels-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        Preferences::Open(folder);
        Preferences::Instance().OnWrite([this](const std::string& key) { writtenKeys.push_back(key); });
    }
    void TearDown() override {
        Preferences::Instance().OnWrite({});
        Preferences::Open(Preferences::DefaultFolder());
        fs::remove_all(folder);
    }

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
            for (int i = 0; i < levelsPerChapter[g]; ++i)
                bosses.emplace_back(world.Templates().Create("boss-" + std::to_string(g) + "-" + std::to_string(i)));
            groups.emplace_back(std::move(bosses));
        }
        list.InitEnemiesTemplates(std::move(groups));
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
        list.SetCurrentEnemy(c.group, c.level);
        list.NextAvailableEnemy();
        EXPECT_EQ(list.GetCurrentEnemyGroupId(), c.expectedGroup);
        EXPECT_EQ(list.GetCurrentEnemyId(), c.expectedLevel);
        EXPECT_EQ(list.CurrentEnemyTemplate()->name,
                  "boss-" + std::to_string(c.expectedGroup) + "-" + std::to_string(c.expectedLevel));
    }
}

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
    list.SetCurrentEnemy(1, 0);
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

    list.OnEnemyDefeated(3);
    list.NextAvailableEnemy();

    EXPECT_EQ(list.GetLastWinType(), G);
    EXPECT_TRUE(writtenKeys.empty());
    EXPECT_EQ(list.GetCurrentEnemyGroupId(), 0);
    EXPECT_EQ(list.GetCurrentEnemyId(), 0);
}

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
    EXPECT_EQ(Saved(), R"({"enemyGroupList":[{"enemies":[{"winType":3},{"winType":0}]},{"enemies":[{"winType":2}]}]})");
}

TEST_F(EnemiesListTest, AnUnreadableSaveIsKeptAsideAndTheAuthoredDataServes) {
    const std::string texts[] = {
        "{\"enemyGroupList\":[{\"enemies\":[{\"winType\":3}",
        "not json",
        " ",
        R"({"enemyGroupList":{"enemies":[]}})",
        R"({"enemyGroupList":[{"enemies":[{"winType":"gold"}]}]})",
        R"({"enemyGroupList":[{"enemies":[{"winType":7}]}]})",
        R"({"enemyGroupList":[{"enemies":[{"winType":-1}]}]})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Save(text);
        std::vector<std::string> warnings;
        engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
        });
        auto& list = world.CreateObject("levels").AddComponent<EnemiesList>();

        EXPECT_EQ(GradesOf(list.FillByActualEnemiesData(Authored({2}))), (Grades{{N, N}}));
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_EQ(Preferences::Instance().GetString(EnemiesList::CorruptSaveKey), text);
        EXPECT_EQ(Saved(), text);
    }
}

TEST_F(EnemiesListTest, TheFirstListOutlivesSceneLoadsAndALaterOneRemovesItself) {
    world.Scenes().Register("MainMenu", [](engine::World& w) { w.CreateObject("levels").AddComponent<EnemiesList>(); });
    world.Scenes().Register("Game", [](engine::World&) {});
    world.Scenes().LoadNow("MainMenu");
    EnemiesList* first = EnemiesList::Instance();
    ASSERT_NE(first, nullptr);
    first->FillByActualEnemiesData(Authored({1, 2}));
    first->SetCurrentEnemy(1, 1);
    first->OnEnemyDefeated(1);

    world.Scenes().Load("Game");
    world.Step(0.02f);
    EXPECT_EQ(EnemiesList::Instance(), first);
    world.Scenes().Load("MainMenu");
    world.Step(0.02f);

    EXPECT_EQ(EnemiesList::Instance(), first);
    EXPECT_TRUE(first->Enabled());
    EXPECT_EQ(first->GetCurrentEnemyGroupId(), 1);
    EXPECT_EQ(first->GetCurrentEnemyId(), 1);
    EXPECT_EQ(first->GetLastWinType(), B);
    world.Step(0.02f);
    ASSERT_EQ(world.Scenes().Active().Roots().size(), 1u) << "the second list's object stays";
    EXPECT_EQ(world.Scenes().Active().Roots().front()->GetComponent<EnemiesList>(), nullptr);

    world.DestroyImmediate(first->Object());
    EXPECT_EQ(EnemiesList::Instance(), nullptr);
}

}  // namespace
