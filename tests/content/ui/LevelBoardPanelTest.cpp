/*
 * Runs the main menu's level board on a test rig and checks what it shows and does for a given
 * save. OpenBoard stores the grades, boots the rig, opens the select-level screen and leaves the
 * found board in a member that the other helpers read, so it has to run before them. The tests
 * then drive the board with touches, keys and frames, or change the level list behind it, and read
 * back blocks, badges, record lines and analytics reports. Some tests go on into the battle scene
 * and one comes back from it, which means finding the board again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <algorithm>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "content/ui/MenuRig.h"
#include "engine/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/analytics/LevelAnalytics.h"
#include "game/battle/EnemiesDataInitializer.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/enemy/common/enemiesList/EnemiesGroupItem.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/enemy/common/enemiesList/BestWinWatch.h"
#include "game/enemy/common/enemiesList/EnemyItem.h"
#include "game/enemy/common/enemiesList/ProgressFile.h"
#include "game/enemy/common/enemiesList/LevelRecords.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/menu/MainMenuEntry.h"
#include "game/ui/screens/menu/SelectLevelScreen.h"

namespace {

using enemy::common::enemiesList::EnemiesList;
using enemy::common::enemiesList::EnemyItem;
using enemy::common::enemiesList::WinType;

// The saved grades of the four chapters (3, 3, 2 and 1 levels) as the level list writes them.
std::string Save(const std::vector<std::vector<int>>& grades) {
    // The comma goes before each element but the first, so no trailing comma can spoil the JSON.
    // Save({{3, 0}, {1}}) gives
    // {"enemyGroupList":[{"enemies":[{"winType":3},{"winType":0}]},{"enemies":[{"winType":1}]}]}.
    std::string json = "{\"enemyGroupList\":[";
    for (std::size_t g = 0; g < grades.size(); ++g) {
        json += (g ? ",{\"enemies\":[" : "{\"enemies\":[");
        for (std::size_t i = 0; i < grades[g].size(); ++i)
            json += (i ? ",{\"winType\":" : "{\"winType\":") + std::to_string(grades[g][i]) + "}";
        json += "]}";
    }
    return json + "]}";
}

class LevelBoardPanelTest : public contenttest::MenuRig {
protected:
    LevelBoardPanelTest() : MenuRig("level-board") {}

    // The save has to be in the preferences before Start, because the board reads it while it is
    // being made. An empty string writes nothing and leaves whatever is stored. A failed assertion
    // here ends only this helper, not the test that called it, and leaves board null.
    void OpenBoard(const std::string& saved = "") {
        if (!saved.empty()) engine::Preferences::Instance().SetString(EnemiesList::EnemiesSaveKey, saved);
        Start();
        navigator->OpenSelectLevel(true);
        Frames(30);  // it fades in
        board = Find<battle::EnemiesDataInitializer>();
        ASSERT_TRUE(board);
    }
    std::vector<bool> Blocked() {
        std::vector<bool> blocked;
        for (auto& chapter : board->enemiesGroupItems) blocked.push_back(chapter->IsBlocked());
        return blocked;
    }
    EnemyItem& Level(int group, int level) {
        return *board->enemiesGroupItems[static_cast<std::size_t>(group)]->items[static_cast<std::size_t>(level)];
    }
    // The badge's sprite, or "" while it is hidden.
    std::string Badge(int group, int level) {
        // A level without a badge image and one whose badge object is switched off both read as
        // "", so tests can compare names without checking for null first.
        engine::ui::Image* badge = Level(group, level).winTypeImage.Get();
        return badge && badge->Object().ActiveSelf() ? badge->sprite.name : "";
    }

    // Set by OpenBoard and not owned here. It belongs to the loaded menu scene, so a test that
    // loads the menu again must find the board again before using Badge, Level or Blocked.
    battle::EnemiesDataInitializer* board = nullptr;
};

TEST_F(LevelBoardPanelTest, TheBoardIsReadFromItsHierarchy) {
    OpenBoard();
    ASSERT_EQ(board->enemiesGroupItems.size(), 4u);
    std::vector<std::size_t> levels;
    for (auto& chapter : board->enemiesGroupItemsData.enemyGroupList) levels.push_back(chapter.enemies.size());
    EXPECT_EQ(levels, (std::vector<std::size_t>{3, 3, 2, 1}));
    EXPECT_EQ(Level(1, 2).groupId, 1);
    EXPECT_EQ(Level(1, 2).enemyId, 2);
    ASSERT_TRUE(Level(2, 1).enemyTemplate);
    EXPECT_EQ(Level(2, 1).enemyTemplate->name, "SpiderMage");
    EXPECT_EQ(board->templates[3].templates[0]->name, "LichMage");
    EXPECT_EQ(EnemiesList::Instance()->templates[2].templates[1]->name, "SpiderMage") << "handed to the level list";
}

// A grade above 0 counts as won, whatever its colour. In the third case {2, 0, 1} still holds a 0,
// so the third chapter stays blocked, while {3, 1, 2} in the second case is enough to open the
// second chapter.
TEST_F(LevelBoardPanelTest, AChapterOpensOnceEveryLevelOfTheOneBeforeIsWon) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> grades;
        std::vector<bool> blocked;
    };
    const std::vector<Case> cases{
        {"nothing won", {}, {false, true, true, true}},
        {"the first chapter won", {{3, 1, 2}, {0, 0, 0}, {0, 0}, {0}}, {false, false, true, true}},
        {"the second open but not complete", {{3, 3, 3}, {2, 0, 1}, {0, 0}, {0}}, {false, false, true, true}},
        // Only the chapter just before counts, even one that is still closed.
        {"the third won before the second", {{3, 3, 3}, {2, 0, 1}, {1, 1}, {0}}, {false, false, true, false}},
        {"everything won", {{3, 3, 3}, {1, 1, 1}, {2, 2}, {3}}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case boots again: the board is made anew and reads the save afresh.
        engine::Preferences::Instance().DeleteKey(EnemiesList::EnemiesSaveKey);
        // The case without grades passes "", for which OpenBoard stores nothing. It therefore
        // depends on the key having been deleted just above, or it would read a save left from
        // before.
        OpenBoard(c.grades.empty() ? "" : Save(c.grades));
        EXPECT_EQ(Blocked(), c.blocked);
    }
}

// Both flags are needed: openAllLevels alone changes nothing while isDevelopmentBuild is false.
// Init works the blocks out again from the same data, so the flags must be set before each call to
// have an effect.
TEST_F(LevelBoardPanelTest, OpenAllLevelsOpensEveryChapterInDevelopmentBuildsOnly) {
    OpenBoard();
    board->openAllLevels = true;
    board->isDevelopmentBuild = false;
    board->Init(EnemiesList::Instance()->GetEnemiesData());
    EXPECT_EQ(Blocked(), (std::vector<bool>{false, true, true, true})) << "a release build";
    board->isDevelopmentBuild = true;
    board->Init(EnemiesList::Instance()->GetEnemiesData());
    EXPECT_EQ(Blocked(), (std::vector<bool>{false, false, false, false}));
}

// Grades map 3 to gold, 2 to silver and 1 to bronze, and 0 shows no badge. The second chapter
// mixes 0 and 2 to show that each level goes by its own grade and not by its chapter's.
TEST_F(LevelBoardPanelTest, EachWonLevelShowsTheBadgeOfItsGrade) {
    OpenBoard(Save({{3, 2, 1}, {0, 2, 0}, {0, 0}, {0}}));
    EXPECT_EQ(Badge(0, 0), "badge_gold");
    EXPECT_EQ(Badge(0, 1), "badge_silver");
    EXPECT_EQ(Badge(0, 2), "badge_bronze");
    EXPECT_EQ(Badge(1, 0), "");
    EXPECT_EQ(Badge(1, 1), "badge_silver");
    EXPECT_EQ(Level(1, 1).ShownWin(), WinType::Silver);
}

TEST_F(LevelBoardPanelTest, EachLevelShowsItsRecordsUnderItsName) {
    // Records are kept apart from the grades in the save, and must be saved before OpenBoard boots
    // the menu that shows them. The third level gets no record, which covers the empty line.
    enemy::common::enemiesList::LevelRecords records;
    records.At({0, 0}) = {3, 1, 65.25, 1, 200};
    records.At({0, 1}) = {2, 0, std::nullopt, std::nullopt, 40};
    records.Save();
    OpenBoard(Save({{3, 0, 0}, {0, 0, 0}, {0, 0}, {0}}));
    // Compares the entry and its arguments rather than the finished sentence, so the check does
    // not hang on the wording of a language.
    auto line = [&](int level) {
        const engine::ui::Text& text = *Level(0, level).recordText;
        return std::pair{text.entry, text.arguments};
    };
    // 65.25 seconds is one minute and 5.25 seconds, shown to a tenth as "1:05.3". The "3" is the
    // first number of the record. The second level has no time, so it gets the other entry with
    // its 2 alone.
    EXPECT_EQ(line(0), (std::pair<std::string, std::vector<std::string>>{"level_record_won", {"1:05.3", "3"}}));
    EXPECT_EQ(line(1), (std::pair<std::string, std::vector<std::string>>{"level_record_tried", {"2"}}));
    EXPECT_EQ(Level(0, 2).recordText->Shown(), "");
}

// The board is hidden and shown again, not rebuilt, so this checks that showing it refreshes the
// badges, the blocks and the assisted mark. The first chapter lacks just its third level, so that
// one win must also open the second chapter.
TEST_F(LevelBoardPanelTest, AWinOfThisRunShowsTheNextTimeTheBoardIsShownWithItsAssistedMark) {
    OpenBoard(Save({{3, 3, 0}, {0, 0, 0}, {0, 0}, {0}}));
    EXPECT_EQ(Badge(0, 2), "");
    EXPECT_TRUE(board->enemiesGroupItems[1]->IsBlocked());
    navigator->OpenSelectLevel(false);
    Frames(30);

    // Won while the board was made and hidden, as a battle reports it.
    auto* levels = EnemiesList::Instance();
    // OnEnemyDefeated does not say which level was won; it credits the current one. That is why
    // the level is chosen first, and why the second win further down needs no new choice.
    levels->SetCurrentEnemy(0, 2);
    levels->OnEnemyDefeated(2, 0.8f);
    navigator->OpenSelectLevel(true);
    Frames(30);
    EXPECT_EQ(Badge(0, 2), "badge_silver");
    EXPECT_FALSE(board->enemiesGroupItems[1]->IsBlocked()) << "the win completed the first chapter";
    // Won below full speed: its badge carries the assisted mark, the other badges none.
    EXPECT_TRUE(Level(0, 2).assistedMark->ActiveSelf());
    EXPECT_FALSE(Level(0, 1).assistedMark->ActiveSelf());

    navigator->OpenSelectLevel(false);
    Frames(30);
    levels->OnEnemyDefeated(2);
    navigator->OpenSelectLevel(true);
    Frames(30);
    EXPECT_FALSE(Level(0, 2).assistedMark->ActiveSelf()) << "won again at full speed";
}

TEST_F(LevelBoardPanelTest, AHeldLevelIsTintedAndItsPressReportsThenChoosesThenLoadsTheBattle) {
    OpenBoard(Save({{3, 2, 0}, {0, 0, 0}, {0, 0}, {0}}));
    EnemyItem& cat = Level(0, 1);
    // Drops what was reported so far, so that the emptiness check below speaks for the cancelled
    // touch alone.
    reports.clear();
    input.TouchDown(1, Centre(cat.Object()));
    Frames(1);
    EXPECT_EQ(cat.icon->color, cat.pressColor);
    input.TouchCancel(1);  // lifted without a click
    Frames(1);
    EXPECT_EQ(cat.icon->color, engine::Color::White());
    EXPECT_TRUE(reports.empty());

    Tap(cat.Object());

    std::vector<std::string> names;
    for (auto& report : reports) names.push_back(report.name);
    ASSERT_EQ(names, (std::vector<std::string>{analytics::LevelAnalytics::LevelSelectedEventName}));
    // A report keeps the current level and the active scene as they were when it was sent. That
    // makes the order visible: it holds level 0 and the menu scene, although the level list
    // already answers 1 right after the tap.
    const auto& selected = reports.front();
    EXPECT_EQ(selected.parameters, (std::vector<engine::AnalyticsParameter>{
                                       {"level_id", std::int64_t{1}}, {"level_group_id", std::int64_t{0}},
                                       {"trophy_cup_type", std::string("silver")}}));
    EXPECT_EQ(selected.currentLevel, 0) << "reported before the level became current";
    EXPECT_EQ(selected.activeScene, content::MainMenuScene::Name);
    EXPECT_EQ(EnemiesList::Instance()->GetCurrentEnemyId(), 1);
    // A second level is pressed before the battle has loaded. It must neither send another
    // selection nor replace the chosen level, so the current id is still 1 at the end.
    Tap(Level(0, 0).Object());  // while the curtain falls
    Frames(30);
    // Counts the selection events by name, since the reports may by now hold others sent on the
    // way into the battle.
    EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                            [](auto& r) { return r.name == analytics::LevelAnalytics::LevelSelectedEventName; }),
              1)
        << "one press starts one battle";
    EXPECT_EQ(rig.world.Scenes().ActiveName(), content::GameScene::Name) << "the battle loads after both";
    EXPECT_EQ(EnemiesList::Instance()->GetCurrentEnemyId(), 1);
}

TEST_F(LevelBoardPanelTest, ALongPressOrTheFocusOpensALevelWithItsRecordsAndAWonOnesWatchAndPracticeButtons) {
    enemy::common::enemiesList::LevelRecords records;
    records.At({0, 0}) = {3, 1, 65.25, 1, 200};
    records.At({0, 1}) = {2, 0, std::nullopt, std::nullopt, 40};
    records.Save();
    // A best win kept for the first level, and a way to watch it.
    std::vector<std::filesystem::path> watched;
    // The player is replaced by one that just notes the path it is given, so the replay's content
    // is never parsed and any text will do for the file. The lambda holds watched by reference.
    rig.world.Service<enemy::common::enemiesList::BestWinWatch>().SetPlayer(
        [&](const std::filesystem::path& file) { watched.push_back(file); });
    const auto best = enemy::common::enemiesList::ProgressFile::BestWinReplayPath({0, 0});
    // An output stream does not create missing folders, so the parent has to exist first. The
    // stream below is a temporary, closed at the end of its statement, so the file is complete
    // before the board opens.
    std::filesystem::create_directories(best.parent_path());
    std::ofstream(best) << "a replay";
    OpenBoard(Save({{3, 0, 0}, {0, 0, 0}, {0, 0}, {0}}));
    EnemyItem& wolf = Level(0, 0);
    EnemyItem& cat = Level(0, 1);
    // A part that was never made counts as not shown, so the same check serves levels with and
    // without details.
    auto shown = [](const engine::Ref<engine::SceneObject>& part) { return part && part->ActiveInHierarchy(); };
    EXPECT_FALSE(wolf.recordText->Object().ActiveInHierarchy()) << "closed, the records are not shown";
    EXPECT_FALSE(shown(wolf.details));

    // Held, the level opens and the release chooses nothing.
    reports.clear();
    input.TouchDown(1, Centre(wolf.Object()));
    // Turns the hold time into frames at 60 a second, with two more to be surely past it after the
    // cast cuts off any fraction. A hold time of 0.5 seconds would give 32 frames.
    Frames(static_cast<int>(EnemyItem::LongPressInSec * 60) + 2);
    input.TouchUp(1);
    Frames(2);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(wolf.recordText->Object().ActiveInHierarchy());
    ASSERT_TRUE(shown(wolf.details));
    EXPECT_TRUE(wolf.watchButton->Object().ActiveInHierarchy());
    ASSERT_EQ(wolf.practiceButtons.size(), 2u) << "the wolf has two phases";
    Tap(wolf.watchButton->Object());
    EXPECT_EQ(watched, (std::vector<std::filesystem::path>{best}));

    // Another held level opens in its place; one never won shows its records and no buttons.
    input.TouchDown(1, Centre(cat.Object()));
    Frames(static_cast<int>(EnemyItem::LongPressInSec * 60) + 2);
    input.TouchUp(1);
    Frames(2);
    EXPECT_TRUE(cat.recordText->Object().ActiveInHierarchy());
    EXPECT_FALSE(shown(cat.details));
    EXPECT_FALSE(wolf.recordText->Object().ActiveInHierarchy());

    // With keys, the focus opens a level, and stays on it on its buttons; the second phase's
    // button starts that phase, unreported.
    auto& events = rig.world.Service<engine::ui::EventSystem>();
    events.SelectByKey(&wolf);
    Frames(1);
    ASSERT_TRUE(shown(wolf.details));
    events.SelectByKey(wolf.practiceButtons[1].Get());
    Frames(1);
    ASSERT_TRUE(shown(wolf.details));
    reports.clear();
    Press(engine::Key::Enter);
    Frames(40);
    EXPECT_EQ(rig.world.Scenes().ActiveName(), content::GameScene::Name);
    // Phases count from 0, so the second button, practiceButtons[1], gives phase 1.
    EXPECT_EQ(EnemiesList::Instance()->PracticePhase(), std::optional<int>(1));
    EXPECT_EQ(EnemiesList::Instance()->GetCurrentEnemyId(), 0);
    // Emptiness is tested first because front() must not be called on an empty container.
    EXPECT_TRUE(reports.empty() || reports.front().name != analytics::LevelAnalytics::LevelSelectedEventName);
}

TEST_F(LevelBoardPanelTest, TheSameTapOnAnOpenChapterStartsItsLevel) {
    OpenBoard(Save({{3, 3, 3}, {0, 0, 0}, {0, 0}, {0}}));
    // The second chapter lies further down the list, so it is scrolled into the window first. The
    // frame lets the new offset take effect before Tap works out where the level is.
    Find<engine::ui::ScrollRect>()->SetOffset({0, 500});
    Frames(1);
    Tap(Level(1, 0).Object());
    // The reports are not cleared in this test, so the count of one also requires that opening the
    // board sent nothing.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(EnemiesList::Instance()->GetCurrentEnemyGroupId(), 1);
}

TEST_F(LevelBoardPanelTest, AClosedChaptersCoverTakesTheTouchesAndBackLeavesTheBoard) {
    OpenBoard();
    auto* screen = Find<ui::screens::menu::SelectLevelScreen>();
    ASSERT_TRUE(screen);
    EnemyItem& frog = Level(1, 0);
    // Into the window first, then a tap on the closed chapter.
    Find<engine::ui::ScrollRect>()->SetOffset({0, 500});
    Frames(1);
    reports.clear();
    Tap(frog.Object());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(rig.world.Scenes().ActiveName(), content::MainMenuScene::Name);
    // The lock shakes its head, and settles where it was.
    auto& lock = *Named(*board->enemiesGroupItems[1]->block, "Lock")->GetComponent<engine::ui::RectTransform>();
    Frames(3);
    // Three frames in, the lock must be off its place. After 30 more its offset is compared with
    // exactly 0, so an end that merely comes close would fail.
    EXPECT_NE(lock.anchoredPosition.x, 0);
    Frames(30);
    EXPECT_EQ(lock.anchoredPosition.x, 0);
    // Keys pass it over too: from the first chapter down, the focus stays out of it.
    auto& events = rig.world.Service<engine::ui::EventSystem>();
    events.SetSelected(&Level(0, 0));
    // Four presses are more than the first chapter's three levels, so even a focus moving one
    // level at a time would have reached the closed chapter if it could.
    for (int i = 0; i < 4; ++i) Press(engine::Key::Down);
    EXPECT_NE(events.Selected(), &frog);

    Tap(screen->backButton->Object());
    Frames(30);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_TRUE(navigator->mainMenuScreen->IsShown());
}

}  // namespace

namespace {

// Goes the whole way round without a prepared save: the win is earned in the battle scene and must
// reach the badge of a newly built board.
TEST_F(LevelBoardPanelTest, ABattleWonFromTheBoardShowsItsBadgeWhenTheBoardComesBack) {
    OpenBoard();
    Tap(Level(0, 0).Object());
    Frames(40);  // through the curtain into the battle
    ASSERT_EQ(rig.world.Scenes().ActiveName(), content::GameScene::Name);
    auto* controller = Find<battle::GameController>();
    ASSERT_TRUE(controller);
    controller->PlayerHealth().Damage(1, true);  // two hearts left: silver
    // The enemy may not be ready yet, so the blow waits for it. Damage equal to its whole health
    // count defeats it at once, and the frames below give the handler and the win time to run
    // before the scene is left.
    controller->WaitForEnemyInit().Subscribe([](const engine::Ref<enemy::basis::EnemyBase>& enemy) {
        if (enemy && enemy->health) enemy->health->Damage(enemy->health->HealthCount(), true);
    });
    Frames(10);

    // Has to be set before the load, because the menu scene looks at it when it starts to decide
    // whether to come up on the board.
    rig.world.Service<ui::screens::menu::MainMenuEntry>().openSelectLevel = true;
    rig.world.Scenes().Load(content::MainMenuScene::Name);
    Frames(60);
    ASSERT_EQ(rig.world.Scenes().ActiveName(), content::MainMenuScene::Name);
    // The menu was loaded anew, so the pointer from OpenBoard refers to a board of the scene that
    // was left.
    board = Find<battle::EnemiesDataInitializer>();
    ASSERT_TRUE(board);
    EXPECT_EQ(Badge(0, 0), "badge_silver");
    EXPECT_EQ(Badge(0, 1), "");
}

}  // namespace
