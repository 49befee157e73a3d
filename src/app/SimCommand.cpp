#include "app/SimCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/BattleObserver.h"
#include "app/Bot.h"
#include "app/CampaignDriver.h"
#include "app/BotSkill.h"
#include "app/CommandLineError.h"
#include "app/EventLog.h"
#include "app/EventLogAnalytics.h"
#include "app/GameSetup.h"
#include "app/InputChoice.h"
#include "app/KeyScript.h"
#include "app/LevelChoice.h"
#include "app/PrefsFolder.h"
#include "app/TouchScript.h"
#include "content/BattleOptions.h"
#include "content/GameScene.h"
#include "engine/HeadlessInput.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "game/preferences/OptionsPrefs.h"
#include "rx/SubscriptionBag.h"

namespace app {

namespace {

constexpr double LongestRunInSec = 600;
// The whole game played well takes about a quarter of an hour.
constexpr double LongestCampaignInSec = 3600;

const char* OutcomeName(BattleObserver::Outcome outcome) {
    switch (outcome) {
        case BattleObserver::Outcome::Win: return "win";
        case BattleObserver::Outcome::Loss: return "loss";
        case BattleObserver::Outcome::Completed: return "completed";
        case BattleObserver::Outcome::None: break;
    }
    return "none";
}

int Sim(const CommandLine& line) {
    LevelChoice level = LevelChoice::Parse(line.ValueOr("level", "0:0"));
    double fps = line.Number("fps", 1, 1000).value_or(60);
    auto seed = line.WholeNumber("seed");
    std::string until = line.ValueOr("until", "end");
    std::string scene = line.ValueOr("scene", content::GameScene::Name);
    std::optional<double> untilSeconds;
    // "scene:NAME" ends the run with the frame in which that scene opens.
    constexpr std::string_view ScenePrefix = "scene:";
    std::optional<std::string> untilScene;
    if (until.starts_with(ScenePrefix)) {
        untilScene = until.substr(ScenePrefix.size());
        if (untilScene->empty()) throw CommandLineError("option --until needs a scene name after \"scene:\"");
    } else if (until != "end" && until != "win" && until != "loss") {
        try {
            untilSeconds = line.Number("until", 0, CommandLine::LongestGameTimeInSec);
        } catch (const CommandLineError&) {
            throw CommandLineError("option --until needs end, win, loss, scene:NAME or game seconds from 0 to 86400, "
                                   "not \"" + until + "\"");
        }
    }
    KeyScript keys = KeyScript::Parse(line.ValueOr("keys", ""));
    if (line.Has("pad")) keys.FromDevice(engine::InputDevice::Gamepad);
    if (line.Has("bot-skill") && !line.Has("bot")) throw CommandLineError("--bot-skill needs --bot");
    const BotSkill skill = BotSkill::FromLevel(line.Number("bot-skill").value_or(1));
    TouchScript touches = TouchScript::Parse(line.ValueOr("touches", ""));
    if (line.Has("mouse")) touches.FromDevice(engine::InputDevice::Mouse);
    InputChoice inputType = InputChoice::Parse(line.Value("input"));
    const bool campaign = line.Has("campaign");
    if (campaign && (line.Has("level") || line.Has("scene")))
        throw CommandLineError("--campaign starts at the start and plays every level in turn; it takes no --level or --scene");
    if (campaign && (until == "win" || until == "loss"))
        throw CommandLineError("--campaign goes on after each battle: --until takes game seconds or scene:NAME with it");

    PrefsFolder prefs(line.Value("prefs"));
    engine::Preferences::Open(prefs.Path());
    engine::Random::Seed(seed.value_or(0));
    inputType.Store();

    EventLog log(line.ValueOr("events", ""));
    engine::ScopedAnalyticsService analytics(std::make_shared<EventLogAnalytics>(log));
    engine::World world;
    engine::HeadlessInput input;
    world.SetInputBackend(&input);
    BattleObserver observer(world, log);
    log.Write("options", preferences::OptionsPrefs::Describe());
    std::optional<Bot> bot;
    if (line.Has("bot")) bot.emplace(world, skill, seed.value_or(0));
    if (line.Has("welcome")) world.Service<content::BattleOptions>().welcome = content::BattleOptions::Welcome::FirstBattle;
    std::optional<CampaignDriver> driver;
    if (campaign) {
        // The game as it is played, welcome panel and all.
        driver.emplace(world, input, log);
        world.Service<content::BattleOptions>().welcome = content::BattleOptions::Welcome::FirstBattle;
    }
    bool sceneReached = false;
    rx::SubscriptionBag watches;
    if (untilScene)
        world.Scenes().ObserveActiveSceneChanged().Subscribe([&](const std::string& name) {
            if (name == *untilScene) sceneReached = true;
        }).AddTo(watches);
    GameSetup::Open(world, campaign ? GameSetup::StartScene : scene, level);
    if (untilScene && !world.Scenes().IsRegistered(*untilScene))
        throw CommandLineError("option --until names no scene: there is no scene \"" + *untilScene + "\"");

    const auto started = std::chrono::steady_clock::now();
    const float delta = static_cast<float>(1.0 / fps);
    const double limit = untilSeconds.value_or(campaign ? LongestCampaignInSec : LongestRunInSec);
    for (std::int64_t frame = 0;; ++frame) {
        double next = static_cast<double>(frame + 1) / fps;
        if (next > limit + 1e-9) break;
        keys.Apply(next, input);
        touches.Apply(next, world.Service<engine::Screen>().Size(), input);
        if (driver) driver->Act();
        world.Step(delta);
        if (sceneReached) break;
        if (driver) {
            if (!untilSeconds && driver->IsFinished()) break;
            continue;
        }
        // A battle that ended goes no further, whichever end was asked for.
        if (!untilSeconds && !untilScene && observer.GetOutcome() != BattleObserver::Outcome::None) break;
    }
    log.Close();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double simulated = world.GetClock().UnscaledTime();
    if (driver) {
        std::size_t graded = std::count_if(driver->Grades().begin(), driver->Grades().end(),
                                           [](const auto& level) { return level.second != "None"; });
        std::printf("campaign=%s graded=%zu/%zu game_seconds=%.3f wall_seconds=%.3f ratio=%.1f hits=%d\n",
                    driver->IsFinished() ? "finished" : "unfinished", graded, driver->Grades().size(), simulated, wall,
                    wall > 0 ? simulated / wall : 0.0, observer.PlayerHits());
        return 0;
    }
    std::printf("outcome=%s grade=%s game_seconds=%.3f wall_seconds=%.3f ratio=%.1f hits=%d\n",
                OutcomeName(observer.GetOutcome()), observer.Grade().empty() ? "-" : observer.Grade().c_str(), simulated,
                wall, wall > 0 ? simulated / wall : 0.0, observer.PlayerHits());
    return 0;
}

}  // namespace

Command MakeSimCommand() {
    return {"sim",
            "run the game headless and deterministically: a battle, or any scene and the flow from it",
            {{"scene", true,
              "the scene to start from: MainMenu, Intro, Outro, Credits, Game... (default Game, the battle of --level)"},
             {"level", true, "chapter and level index, CHAPTER:LEVEL (default 0:0)"},
             {"seed", true, "seed of every random generator of the run (default 0)"},
             {"fps", true, "frames per second of the fixed frame delta (default 60)"},
             {"until", true,
              "end (the first battle's end), win, loss, game seconds, or scene:NAME (the frame that scene opens in); "
              "default end, at most 600 s"},
             {"prefs", true, "preferences folder of the run (default: a fresh one, removed afterwards)"},
             {"keys", true, "held keys over game time, such as A@1.0-1.5,D@3 (A held, D pressed one frame)"},
             {"bot", false, "the bot plays: it dodges what it sees and stands still to shoot"},
             {"bot-skill", true, "the bot's skill from 0 to 1 (default 1, its best; 0.5 reacts in about 0.25 s)"},
             {"touches", true,
              "fingers over game time in screen fractions from the bottom left, such as 0@1.0-1.5:0.2,0.3 "
              "(finger 0 held) or 1@2.0:0.8,0.5>0.3,0.5 (a swipe)"},
             {"input", true, "input type of the run: buttons or joystick (default: the stored one)"},
             {"pad", false, "the key script's keys come from a game controller"},
             {"mouse", false, "the touch script's fingers are the mouse's button, its pointer following them"},
             {"welcome", false, "the first level opens with its welcome panel, which holds the battle until its button"},
             {"campaign", false,
              "the whole game from the main menu: the story, the tutorial, every level in order, the ending and "
              "the credits, back to the menu, its panels pressed as a player does and its battles left to --bot "
              "or the scripts; ends with \"campaign_finished\" {\"grades\"} read off the level board "
              "(default limit 3600 s)"},
             {"events", true, "JSON Lines event log to write, - for standard output"}},
            Sim};
}

}  // namespace app
