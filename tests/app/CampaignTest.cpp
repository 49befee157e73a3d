/*
 * Checks that the campaign driver can take the game from its start to its end. The first test runs
 * the sim command and judges it by its event log alone: scenes, level starts, wins, losses and
 * grades. The second builds a world by hand, lets the driver act before each step and looks into
 * the battle itself, to time the Retry after a defeat. The last expects options that clash with a
 * campaign to be refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/CampaignDriver.h"
#include "app/CommandLine.h"
#include "app/CommandLineError.h"
#include "app/EventLog.h"
#include "app/GameSetup.h"
#include "app/SimCommand.h"
#include "app/SimRig.h"
#include "content/BattleOptions.h"
#include "content/GameScene.h"
#include "engine/HeadlessInput.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/player/Player.h"

namespace {

using namespace sim_rig;

// The scenes with the battles one after another (the levels and their retries) counted once.
std::vector<std::string> Road(const std::vector<std::string>& scenes) {
    // Only a Game right after a Game is dropped: MainMenu, Game, Game, Outro becomes MainMenu,
    // Game, Outro. Another scene loaded twice stays in the list and fails the comparison.
    std::vector<std::string> road;
    for (const std::string& scene : scenes)
        if (road.empty() || road.back() != scene || scene != "Game") road.push_back(scene);
    return road;
}

// The whole game from a fresh start, the bot at its best: the menu, the story, the
// tutorial, the board, the nine levels in order, the ending and the credits, and
// back in the menu every level graded on the board.
TEST(Campaign, TheBotPlaysTheWholeGameAndEveryLevelEndsGraded) {
    ScratchFolder scratch;
    Events events = Sim({"--campaign", "--bot", "--seed", "1", "--prefs", scratch / "prefs"}, scratch / "events.jsonl");

    std::vector<std::string> scenes = ScenesLoaded(events);
    EXPECT_EQ(Road(scenes), (std::vector<std::string>{"Boot", "MainMenu", "Intro", "Tutorial", "MainMenu", "Game",
                                                       "Outro", "Credits", "MainMenu"}));
    EXPECT_EQ(scenes.back(), "MainMenu") << "the run ends back in the menu";

    // Every level in order, each started again only after a loss.
    std::vector<std::string> started;
    for (const Json& e : Select(events, "analytics"))
        if (e["name"] == "level_started")
            started.push_back(std::to_string(e["params"]["level_group_id"].get<int>()) + ":" +
                              std::to_string(e["params"]["level_id"].get<int>()));
    // Neighbouring repeats collapse, so 0:0, 0:0, 0:1 becomes 0:0, 0:1, while a return to an
    // earlier level would still show.
    std::vector<std::string> firstStarts;
    for (const std::string& level : started)
        if (firstStarts.empty() || firstStarts.back() != level) firstStarts.push_back(level);
    EXPECT_EQ(firstStarts, (std::vector<std::string>{"0:0", "0:1", "0:2", "1:0", "1:1", "1:2", "2:0", "2:1", "3:0"}));
    EXPECT_EQ(Select(events, "battle_won").size(), 9u);
    // Each start ends in one win or one loss, so with nine wins the remaining starts are the
    // losses: 12 starts mean 3.
    EXPECT_EQ(Select(events, "battle_lost").size(), started.size() - 9);
    EXPECT_EQ(Select(events, "tutorial_completed").size(), 1u);

    Events finished = Select(events, "campaign_finished");
    ASSERT_EQ(finished.size(), 1u);
    const Json& grades = finished[0]["grades"];
    // The loop below would pass on an empty object, so the count is checked first.
    EXPECT_EQ(grades.size(), 9u);
    for (const auto& [level, grade] : grades.items()) EXPECT_NE(grade, "None") << level;
    EXPECT_EQ(events.back()["event"], "campaign_finished") << "nothing runs after the board has been read";
}

// A lost battle is fought again from the defeat panel's Retry, pressed once its hold is over.
TEST(Campaign, TheDriverPressesFightAndRetriesALostBattle) {
    ScratchFolder scratch;
    engine::Preferences::Open(scratch.Path() / "prefs");
    int battles = 0;
    {
        app::EventLog log(scratch / "events.jsonl");
        engine::World world;
        engine::HeadlessInput input;
        world.SetInputBackend(&input);
        // Chosen before the battle is opened, as the first check below relies on its welcome
        // panel.
        world.Service<content::BattleOptions>().welcome = content::BattleOptions::Welcome::FirstBattle;
        app::CampaignDriver driver(world, input, log);
        // Subscribed before the first Open, so that battle is counted too: 1 after the opening, 2
        // once Retry has loaded the scene again.
        world.Scenes().ObserveActiveSceneChanged().Subscribe([&](const std::string& scene) {
            battles += scene == content::GameScene::Name;
        });
        app::GameSetup::Open(world, content::GameScene::Name);
        // Time passes in whole steps of 1/60 second, so 0.3 seconds are 18 steps, each with the
        // driver's turn before it.
        auto play = [&](double seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
                driver.Act();
                world.Step(1.0f / 60);
            }
        };
        // Looked up afresh at each call, because Retry loads a new scene and a controller kept
        // from before would belong to the old battle.
        auto controller = [&world]() -> battle::GameController& {
            for (auto& root : world.Scenes().Active().Roots())
                if (auto* found = root->GetComponent<battle::GameController>()) return *found;
            throw std::logic_error("a battle without its controller");
        };
        play(0.3);
        ASSERT_TRUE(controller().player->IsLocked()) << "the welcome panel holds the battle";
        play(1);
        EXPECT_FALSE(controller().player->IsLocked()) << "Fight was pressed";

        // Takes all the health at once: 3 is also the full count that the new battle is expected
        // to start with.
        controller().PlayerHealth().Damage(3, true);
        play(1);
        EXPECT_EQ(battles, 1) << "Retry holds for a second";
        play(1);
        EXPECT_EQ(battles, 2);
        EXPECT_EQ(controller().PlayerHealth().HealthCount(), 3);
        EXPECT_FALSE(driver.IsFinished());
    }
    engine::Preferences::Open(engine::Preferences::DefaultFolder());
}

// A campaign sets its own beginning and end, so an option that sets either is an error. A failure
// prints options[1], the one that differs between the cases.
TEST(Campaign, StartsAtTheStartAndGoesOnAfterEachBattle) {
    app::Command sim = app::MakeSimCommand();
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
             {"--campaign", "--level", "1:0"}, {"--campaign", "--scene", "MainMenu"}, {"--campaign", "--until", "win"}})
        EXPECT_THROW(sim.run(app::CommandLine::Parse(options, sim.options)), app::CommandLineError) << options[1];
}

}  // namespace
