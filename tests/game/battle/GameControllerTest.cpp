/*
 * Runs whole battles in a test world and checks what the battle's controller does with them: it
 * brings in the current level's boss, stores the grade when that boss dies, locks both fighters,
 * pauses time and leaves for another scene. The fixture registers the battle scene and keeps
 * references to the controller and player of the latest load, while the level list outlives the
 * loads. A test first makes the levels, then opens the battle, and then steps frames, since scene
 * changes asked for through the controller take effect in later frames. Results are read from the
 * level list, the saved preferences, the opened scenes and the logged warnings.
 */
#include "game/battle/GameController.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/preferences/OptionsPrefs.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/FieldPositionHelper.h"
#include "game/common/Health.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/player/ImmortalAnimator.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooter.h"
#include "game/player/TestShot.h"
#include "game/ui/widgets/SceneFader.h"
#include "rx/SubscriptionBag.h"

namespace {

namespace fs = std::filesystem;
using battle::GameController;
using enemy::basis::EnemyBase;
using enemy::common::enemiesList::EnemiesData;
using enemy::common::enemiesList::EnemiesList;
using enemy::common::enemiesList::EnemyData;
using enemy::common::enemiesList::EnemyGroupData;
using enemy::common::enemiesList::EnemyTemplateGroup;
using enemy::common::enemiesList::WinType;
using Frames = std::vector<std::int64_t>;

// Low enough that one Damage call with this amount kills the boss.
constexpr int BossMaxHealth = 2;

// Adds nothing to the enemy base; it exists so that a boss template has a concrete, cloneable
// component.
class TestBoss : public engine::Cloneable<TestBoss, EnemyBase> {};

// The battle scene "Game" as the game builds it: the player on the bottom cell of
// the ring, the arena measured from it, then the controller, which clones the
// current level's boss. Every level's boss template is named "boss-<chapter>-<level>".
// Frames are 0.02 s, one physics step each; the level list saves to a folder of its own.
class GameControllerTest : public ::testing::Test {
protected:
    GameControllerTest() {
        // The test name and the process id together keep runs in parallel processes out of each
        // other's folder. A slash in a parameterised name would otherwise be taken as a subfolder.
        std::string testName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(testName.begin(), testName.end(), '/', '-');  // parameterised names
        folder = fs::temp_directory_path() / ("ringbound-battle-" + std::to_string(::getpid()) + "-" + testName);
        // A run that was cut short may have left a folder with the same name, and its saved grades
        // would leak into this test.
        fs::remove_all(folder);
        engine::Preferences::Open(folder);

        // Runs again on each load of the scene, so controller and player are overwritten and refer
        // to the newest battle. A test that needs the earlier controller has to copy the reference
        // first.
        world.Scenes().Register("Game", [this](engine::World& w) {
            auto& playerObject = w.Clone(playerTemplate, {0, -5, 0}, 0);
            w.CreateObject("Arena").AddComponent<common::FieldPositionHelper>();
            auto& gameController = w.CreateObject("GameController").AddComponent<GameController>();
            gameController.player = playerObject.GetComponent<player::Player>();
            controller = gameController;
            player = gameController.player;
        });
        // Records each scene that becomes active, in order; a reload of the battle adds a second
        // "Game".
        world.Scenes().ObserveActiveSceneChanged()
            .Subscribe([this](const std::string& scene) { openedScenes.push_back(scene); })
            .AddTo(bag);
    }

    ~GameControllerTest() override {
        // Preferences are moved back to the default folder first, so they no longer point at the
        // one about to be deleted.
        engine::Preferences::Open(engine::Preferences::DefaultFolder());
        fs::remove_all(folder);
    }

    // The level list of the run, kept across loads, with nothing won yet.
    EnemiesList& MakeLevels(const std::vector<int>& levelsPerChapter) {
        // Call this before OpenBattle, as the controller takes its boss from this list.
        // MakeLevels({2, 1}) creates boss-0-0, boss-0-1 and boss-1-0, and the first level of the
        // first chapter is the current one until a test changes it.
        auto& levels = world.CreateObject("Levels").AddComponent<EnemiesList>();
        std::vector<EnemyTemplateGroup> templates;
        std::vector<EnemyGroupData> chapters;
        for (std::size_t g = 0; g < levelsPerChapter.size(); ++g) {
            std::vector<engine::Ref<engine::SceneObject>> bosses;
            for (int i = 0; i < levelsPerChapter[g]; ++i)
                bosses.emplace_back(MakeBossTemplate("boss-" + std::to_string(g) + "-" + std::to_string(i)));
            templates.emplace_back(std::move(bosses));
            // One default entry per level, so the grades have the same shape as the templates and
            // one pair of indexes fits both.
            chapters.emplace_back(std::vector<EnemyData>(static_cast<std::size_t>(levelsPerChapter[g])));
        }
        levels.InitEnemiesTemplates(std::move(templates));
        levels.FillByActualEnemiesData(EnemiesData(std::move(chapters)));
        return levels;
    }

    void RegisterEmptyScene(const std::string& name) {
        world.Scenes().Register(name, [](engine::World&) {});
    }

    // Builds the scene before it returns, without a frame passing, so the controller and player
    // can be used straight away.
    void OpenBattle() { world.Scenes().LoadNow("Game"); }

    // The run's scene curtain, hung as the start scene hangs it (it stays across
    // loads), and given the time to rise clear of the scene that opened.
    void RaiseCurtain() {
        // The curtain outlives scene loads, so a second call in the same test builds nothing and
        // just gives it time to rise.
        if (!::ui::widgets::SceneFader::Instance()) {
            auto& canvas = engine::ui::CreateCanvas(world, "Curtain", 1000).Object();
            auto& fader = canvas.AddComponent<::ui::widgets::SceneFader>();
            fader.group = canvas.AddComponent<engine::ui::CanvasGroup>();
            fader.blackScreen =
                engine::ui::CreateElement(canvas, "Black").Stretch().Object().AddComponent<engine::ui::Image>();
        }
        // The cast drops less than one frame, so the two extra frames cover it and leave at least
        // one to spare.
        StepFrames(static_cast<int>(::ui::widgets::SceneFader::FadeInInSec / 0.02f) + 2);
    }
    // Frames for the curtain to fall and the next scene to open: a little over its fall.
    static constexpr int CurtainFrames = static_cast<int>(::ui::widgets::SceneFader::FadeOutInSec / 0.02f) + 3;

    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) world.Step(0.02f);
    }
    // Counts in the engine's own frame numbers, the ones the shots are recorded in, not in frames
    // from the call. It does nothing if that frame has already been reached.
    void StepUntil(std::int64_t frame) {
        while (engine::Time::FrameCount() < frame) world.Step(0.02f);
    }

    // What the controller announces at once to a subscriber that comes now.
    std::vector<engine::Ref<EnemyBase>> AnnouncedBosses() {
        // The subscription ends when this method returns, so the list holds just what was sent
        // during Subscribe. An empty list means that no boss has been announced.
        std::vector<engine::Ref<EnemyBase>> announced;
        rx::SubscriptionBag subscription;
        controller->WaitForEnemyInit()
            .Subscribe([&](const engine::Ref<EnemyBase>& boss) { announced.push_back(boss); })
            .AddTo(subscription);
        return announced;
    }
    // Null when the battle has no boss. It asks the controller anew each time, so after a reload
    // it gives the new battle's boss.
    engine::Ref<EnemyBase> Boss() {
        auto announced = AnnouncedBosses();
        return announced.empty() ? nullptr : announced.front();
    }

    // The raw saved text of the level list, empty as long as nothing has been stored.
    static std::string Saved() { return engine::Preferences::Instance().GetString(EnemiesList::EnemiesSaveKey); }

    // Looks for a part of the text in the warnings gathered since the start of the test or since
    // they were last cleared.
    bool Warned(std::string_view about) const {
        for (const auto& warning : warnings)
            if (warning.find(about) != std::string::npos) return true;
        return false;
    }

    fs::path folder;
    std::vector<std::string> warnings;
    // Set up before the world, so warnings logged while the world and the templates are being
    // built, or while the world is torn down, are caught too.
    engine::ScopedLogSink sink{[this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    }};
    engine::World world;
    // The order of these members matters: the shot needs the world, the player template needs the
    // shot, and shots at the end refers into the shot.
    playertest::TestShot& shot = playertest::MakeShotTemplate(world, "PlayerBullet");
    engine::SceneObject& playerTemplate = MakePlayerTemplate();
    std::vector<std::string> openedScenes;
    rx::SubscriptionBag bag;
    // Of the battle opened last.
    engine::Ref<GameController> controller;
    engine::Ref<player::Player> player;
    // The frame of each of the player's shots.
    const Frames& shots = *shot.shotFrames;

private:
    engine::SceneObject& MakePlayerTemplate() {
        auto& t = world.Templates().Create("Player");
        t.tag = "Player";
        auto& sprite = t.AddComponent<engine::SpriteRenderer>();
        auto& health = t.AddComponent<common::Health>();
        // Three hit points give the grades something to tell apart: an unhurt player earns gold,
        // one with two left earns silver.
        health.maxHealth = 3;
        t.AddComponent<player::PlayerMovement>();
        auto& shooter = t.AddComponent<player::PlayerShooter>();
        // Both bullet slots get the same template, so a shot fired from either one lands in the
        // same frame record.
        shooter.bullet = shot;
        shooter.fakeBullet = shot;
        t.AddComponent<player::ImmortalAnimator>().spriteRenderer = sprite;
        t.AddComponent<player::Player>().health = health;
        return t;
    }

    // Authored away from the centre, so a boss at the origin shows where the controller put it.
    engine::SceneObject& MakeBossTemplate(const std::string& name) {
        auto& t = world.Templates().Create(name);
        t.GetTransform().SetPosition({3, 4, 0});
        auto& health = t.AddComponent<common::Health>();
        health.maxHealth = BossMaxHealth;
        t.AddComponent<TestBoss>().health = health;
        return t;
    }
};

TEST_F(GameControllerTest, ClonesTheCurrentBossAtTheCentreAndAnnouncesItOnceToEachLateSubscriber) {
    auto& levels = MakeLevels({1, 2});
    levels.SetCurrentEnemy(1, 1);
    OpenBattle();
    StepFrames(3);

    // Both subscribe three frames after the battle opened, so what they receive is a replay and
    // not the first announcement. The three frames that follow would reveal a repeated one.
    std::vector<engine::Ref<EnemyBase>> first, second;
    for (auto* announced : {&first, &second})
        controller->WaitForEnemyInit()
            .Subscribe([announced](const engine::Ref<EnemyBase>& boss) { announced->push_back(boss); })
            .AddTo(bag);
    EXPECT_EQ(first.size(), 1u);
    StepFrames(3);

    ASSERT_EQ(first.size(), 1u);
    // Compares references, so both subscribers must have got the very same boss and not two
    // clones.
    EXPECT_EQ(second, first);
    const EnemyBase& boss = *first.front();
    EXPECT_FALSE(boss.Object().IsTemplate());
    EXPECT_EQ(boss.Object().name, "boss-1-1");
    // The template stands at (3, 4, 0), so this position can't simply have been copied from it.
    EXPECT_EQ(boss.GetTransform().Position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(controller->GetCurrentEnemyTemplate(), levels.CurrentEnemyTemplate());
}

// The screens subscribe to the boss's death after the controller, so the grade is
// stored by the time they show the win.
TEST_F(GameControllerTest, TheBossDeathStoresThePlayersHitPointsAsTheGradeBeforeTheScreensHearOfIt) {
    auto& levels = MakeLevels({2, 1});
    OpenBattle();
    auto boss = Boss();
    // Stays empty if the death never reaches the subscriber, which then fails the comparison below
    // instead of passing on a default grade.
    std::optional<WinType> gradeSeenByScreen;
    boss->health->ObserveDeath().Subscribe([&](int) { gradeSeenByScreen = levels.GetLastWinType(); }).AddTo(bag);

    // One of three hit points is lost, so the win is silver. The saved text shows it as winType 2
    // for the first level, while the other two levels stay at 0.
    controller->PlayerHealth().Damage(1, true);
    boss->health->Damage(BossMaxHealth, false);

    EXPECT_EQ(gradeSeenByScreen, WinType::Silver);
    EXPECT_EQ(levels.CurrEnemyData()->winType, WinType::Silver);
    EXPECT_EQ(Saved(), R"({"enemyGroupList":[{"enemies":[{"winType":2},{"winType":0}]},{"enemies":[{"winType":0}]}]})");
}

TEST_F(GameControllerTest, ThePlayersDeathReachesItsLossStreamAndStoresNothing) {
    auto& levels = MakeLevels({1});
    OpenBattle();
    std::vector<int> lost;
    // The stream passes on the hit points that are left, so a single death yields exactly one 0.
    controller->PlayerHealth().ObserveDeath().Subscribe([&](int h) { lost.push_back(h); }).AddTo(bag);

    controller->PlayerHealth().Damage(3, true);

    EXPECT_EQ(lost, (std::vector<int>{0}));
    EXPECT_EQ(levels.CurrEnemyData()->winType, WinType::None);
    EXPECT_EQ(Saved(), "");
}

TEST_F(GameControllerTest, LockingTheOpponentsLocksAndUnlocksBothFighters) {
    MakeLevels({1});
    OpenBattle();
    auto boss = Boss();
    struct Case {
        const char* name;
        std::function<void(GameController&)> call;
        bool locked;
    };
    const Case cases[] = {
        {"LockOpponents(true)", [](GameController& c) { c.LockOpponents(true); }, true},
        {"LockOpponents(false)", [](GameController& c) { c.LockOpponents(false); }, false},
        {"StopGame", [](GameController& c) { c.StopGame(); }, true},
        {"StartGame", [](GameController& c) { c.StartGame(); }, false},
    };
    // The expected states alternate and the fighters start out unlocked, so each call has to
    // change something; one that did nothing would leave the state of the case before and fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(*controller);
        EXPECT_EQ(player->IsLocked(), c.locked);
        EXPECT_EQ(boss->IsLocked(), c.locked);
    }
}

// The player shoots 0.2 s after its first frame, frame 1; unlocking it again in
// frame 5, unlocked as it is, pushes that first shot back to 0.2 s after the unlock.
TEST_F(GameControllerTest, UnlockingUnlockedFightersStillRearmsThePlayersFirstShot) {
    MakeLevels({1});
    OpenBattle();
    StepUntil(5);
    controller->LockOpponents(false);
    // The unlock in frame 5 plus ten frames of 0.02 s gives frame 15. Counted from frame 1, the
    // shot would have come in frame 11 and shown up in the record.
    StepUntil(16);

    EXPECT_EQ(shots, (Frames{15}));
}

// Paused from the start, the player's first shot, due 0.2 s of game time after its
// first frame, comes 0.2 s after the resume in frame 30.
TEST_F(GameControllerTest, PauseStopsGameTimeAndResumeRestartsIt) {
    MakeLevels({1});
    OpenBattle();
    controller->PauseGame();
    StepFrames(30);

    // Frames go on being counted while game time stands at zero, which is why the shot below has a
    // frame number beyond 30.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(engine::Time::GameTime(), 0);
    EXPECT_TRUE(shots.empty());

    controller->ResumeGame();
    // Ten frames after the resume make frame 40; the eleventh is there so that this shot is surely
    // inside the stepped range.
    StepFrames(11);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(shots, (Frames{40}));
}

TEST_F(GameControllerTest, ExitRestoresTimeForTheMainMenuWhileMainMenuLeavesItAsItWas) {
    struct Case {
        const char* name;
        std::function<void(GameController&)> leave;
        float timeScaleInMenu;
    };
    const Case cases[] = {
        {"Exit", [](GameController& c) { c.Exit(); }, 1},
        {"MainMenu", [](GameController& c) { c.MainMenu(); }, 0},
    };
    MakeLevels({1});
    RegisterEmptyScene("MainMenu");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenBattle();
        // Pausing sets the time scale to 0, so the menu's value tells whether leaving changed it:
        // Exit puts it back to 1, MainMenu keeps the 0.
        controller->PauseGame();
        c.leave(*controller);
        StepFrames(1);

        EXPECT_EQ(world.Scenes().ActiveName(), "MainMenu");
        EXPECT_EQ(engine::Time::TimeScale(), c.timeScaleInMenu);
    }
}

TEST_F(GameControllerTest, TheBattleRunsAtThePlayersGameSpeedAndTheMenuAfterItAtFullSpeed) {
    // Set before the battle opens, because the speed is expected to be in force as soon as the
    // scene has loaded.
    preferences::OptionsPrefs::SetGameSpeed(0.8f);
    MakeLevels({1});
    RegisterEmptyScene("MainMenu");
    OpenBattle();
    EXPECT_EQ(engine::Time::TimeScale(), 0.8f);
    controller->PauseGame();
    controller->ResumeGame();
    EXPECT_EQ(engine::Time::TimeScale(), 0.8f) << "a pause gives back the battle's speed";
    // Here the battle is running at 0.8 and not paused, and the menu ends up at 1; from a paused
    // battle the same call keeps 0.
    controller->MainMenu();
    StepFrames(1);
    EXPECT_EQ(world.Scenes().ActiveName(), "MainMenu");
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(GameControllerTest, NextBattleFightsTheNextLevelOfTheChapter) {
    auto& levels = MakeLevels({2, 1});
    OpenBattle();
    RaiseCurtain();
    controller->NextBattle();
    // CurtainFrames holds three frames beyond the fall, so four fewer stops one frame short of it,
    // when the old battle must still be there. The next four frames carry it past the change.
    StepFrames(CurtainFrames - 4);
    EXPECT_EQ(openedScenes, (std::vector<std::string>{"Game"})) << "the battle stays while the curtain falls";
    StepFrames(4);

    EXPECT_EQ(openedScenes, (std::vector<std::string>{"Game", "Game"}));
    // The list moved from level 0 to level 1 before the scene was built again, so the new
    // controller cloned boss-0-1.
    EXPECT_EQ(levels.GetCurrentEnemyId(), 1);
    EXPECT_EQ(Boss()->Object().name, "boss-0-1");
}

TEST_F(GameControllerTest, NextBattleFromAnyLevelOfTheLastChapterLoadsTheEndingThroughTheCurtain) {
    auto& levels = MakeLevels({1, 2});
    RegisterEmptyScene("Outro");
    // Level 0 still has a level after it in this chapter, yet it leads to the ending as well: what
    // counts is the chapter, not the place in it.
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        levels.SetCurrentEnemy(1, level);
        OpenBattle();
        RaiseCurtain();
        controller->NextBattle();
        StepFrames(CurtainFrames - 4);
        EXPECT_EQ(world.Scenes().ActiveName(), "Game");
        StepFrames(4);

        EXPECT_EQ(world.Scenes().ActiveName(), "Outro");
        // Going to the ending leaves the current level where it was, so both indexes are
        // unchanged.
        EXPECT_EQ(levels.GetCurrentEnemyGroupId(), 1);
        EXPECT_EQ(levels.GetCurrentEnemyId(), level);
    }
}

TEST_F(GameControllerTest, RetryFightsTheSameLevelAgainAndKeepsItsGrade) {
    auto& levels = MakeLevels({2});
    OpenBattle();
    RaiseCurtain();
    // Kept because the fixture's own reference is overwritten when the battle loads again. This
    // one turns empty once the old controller is gone, which proves that the scene was really
    // rebuilt.
    engine::Ref<GameController> firstBattle = controller;
    // The player is unhurt, so this win is stored as gold before the retry.
    Boss()->health->Damage(BossMaxHealth, false);
    const std::string saved = Saved();

    firstBattle->Retry();
    StepFrames(CurtainFrames - 4);
    EXPECT_EQ(controller, firstBattle) << "the battle stays while the curtain falls";
    StepFrames(4);

    EXPECT_FALSE(firstBattle);
    ASSERT_TRUE(controller);
    auto boss = Boss();
    EXPECT_EQ(boss->Object().name, "boss-0-0");
    // A boss with full health shows that a new clone was made; the one killed above had none left.
    EXPECT_EQ(boss->health->HealthCount(), BossMaxHealth);
    EXPECT_EQ(levels.CurrEnemyData()->winType, WinType::Gold);
    EXPECT_EQ(Saved(), saved);
}

// The menus and the ending may not be built yet: leaving for them warns and the battle goes on.
TEST_F(GameControllerTest, LeavingForASceneThatIsNotThereWarnsAndTheBattleStays) {
    struct Case {
        const char* scene;
        std::function<void(GameController&)> leave;
    };
    // With a single chapter the first level already belongs to the last one, so NextBattle asks
    // for the ending. None of these scenes is registered in this test.
    const Case cases[] = {
        {"MainMenu", [](GameController& c) { c.Exit(); }},
        {"MainMenu", [](GameController& c) { c.MainMenu(); }},
        {"Outro", [](GameController& c) { c.NextBattle(); }},
    };
    MakeLevels({1});
    OpenBattle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Two cases name the same scene, so an older warning left in the list would let the second
        // one pass without a warning of its own.
        warnings.clear();
        c.leave(*controller);
        StepFrames(3);

        EXPECT_TRUE(Warned(std::string("\"") + c.scene + "\""));
        // The one entry is the battle opened before the loop, so the cases all run on the same
        // controller.
        EXPECT_EQ(openedScenes, (std::vector<std::string>{"Game"}));
    }
}

TEST_F(GameControllerTest, ABossTemplateWithoutABossIsAnAuthoringError) {
    // Replaces the good templates with an object that carries no boss component, so the level does
    // have a template but no enemy can be found on it.
    MakeLevels({1}).InitEnemiesTemplates({EnemyTemplateGroup({world.Templates().Create("Scenery")})});

    // The controller is added directly, without a scene, and the error has to come out of
    // AddComponent itself.
    EXPECT_THROW(world.CreateObject("GameController").AddComponent<GameController>(), std::logic_error);
}

// A battle opened before the level board handed its levels over has no boss; it must not crash.
class BattleWithoutBossTest : public GameControllerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BattleWithoutBossTest, WarnsAnnouncesNoBossAndStillLocksThePlayer) {
    // Converted to a string view because comparing two char pointers would compare addresses. In
    // this case the list exists but its templates are emptied; in the other there is no list at
    // all.
    if (std::string_view(GetParam()) == "NoTemplateForTheLevel") MakeLevels({1}).InitEnemiesTemplates({});
    OpenBattle();
    controller->LockOpponents(true);
    // Asked for without a boss, and the frames after it give a scene change the chance to run; the
    // battle has to survive both.
    controller->NextBattle();
    StepFrames(3);

    EXPECT_TRUE(Warned("no boss"));
    // Checks the lookup and the announcement separately: there is no template to show, and a
    // subscriber hears nothing rather than getting a null boss.
    EXPECT_FALSE(controller->GetCurrentEnemyTemplate());
    EXPECT_TRUE(AnnouncedBosses().empty());
    EXPECT_TRUE(player->IsLocked());
}

// The strings serve both as the choice of set-up and as the test names, so they may hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Battles, BattleWithoutBossTest, ::testing::Values("NoLevelList", "NoTemplateForTheLevel"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
