/*
 * Runs the game headless in fixed steps and prints a closing line of results. Control goes from
 * Sim to ReadSimOptions, which turns the command line into checked options, then to RunSim, which
 * owns the world for one run, and last to PrintSummary. RunSim depends on its order: preferences,
 * random seed and settings come before the world, observers and players are attached before the
 * scene opens, and only then do frames run. Each frame feeds the scripts, the campaign driver and
 * the world in that order, except in a replay, where the recording supplies the frames.
 */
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
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "app/Replay.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayedBattle.h"
#include "app/TouchScript.h"
#include "content/BattleOptions.h"
#include "content/GameScene.h"
#include "engine/HeadlessInput.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "game/control/KeyBindings.h"
#include "game/preferences/OptionsPrefs.h"
#include "rx/SubscriptionBag.h"

namespace app {

namespace {

// Applies when --until gives no seconds, so a battle that nobody ends still stops: 36000 frames at
// the default 60 fps.
constexpr double LongestRunInSec = 600;
// The whole game played well takes about a quarter of an hour.
constexpr double LongestCampaignInSec = 3600;

// The same text goes into a recorded replay, a replay's verdict and the closing line, so a changed
// name no longer compares equal to one in an older replay file.
const char* OutcomeName(BattleObserver::Outcome outcome) { return BattleObserver::OutcomeName(outcome); }

// What a run was asked for, read and checked before anything starts.
struct SimOptions {
    LevelChoice level;
    // From 1 to 1000. A replay ignores it for its frames, which carry their own steps.
    double fps;
    // Seeds both the engine's random generators and the bot.
    std::uint64_t seed;
    std::string scene;
    std::optional<double> untilSeconds;     // none: the run ends with the battle, the campaign or the scene
    // Never set together with untilSeconds: --until is read as one or the other.
    std::optional<std::string> untilScene;  // the scene whose first frame ends the run
    KeyScript keys;
    TouchScript touches;
    std::optional<BotSkill> bot;  // none: no bot plays
    InputChoice inputType;
    // For a replay this is the recorded value, as --welcome is refused there.
    bool welcome;
    bool campaign;
    // None: the run gets a temporary folder.
    std::optional<std::string> prefs;
    std::string events;
    std::optional<std::string> record;  // the replay file to write of the battle
    std::optional<Replay> replay;       // the battle to play again and check
    std::optional<int> practicePhase;   // the boss's phase the battle starts in, as practice
};

// What the closing line reports.
struct SimSummary {
    double simulated;
    double wall;
    // Hits the player took, as the observer counted them.
    int hits;
    BattleObserver::Outcome outcome;
    // Empty when there is no grade; printed as "-".
    std::string grade;
    // A campaign's run reports its level board instead of one battle.
    std::optional<bool> campaignFinished;
    // Levels with a grade other than "None". This and the level count stay 0 outside a campaign.
    std::size_t graded;
    std::size_t levels;
    // A replay's check: where and how the run left the recording; nothing when it matched.
    std::optional<std::string> divergence;
};

// Refuses options that contradict each other before a folder is opened or a world is built. Two
// checks have to wait for RunSim: whether the campaign has a level left to play needs the
// preferences, and whether the scene of --until exists needs the world.
SimOptions ReadSimOptions(const CommandLine& line) {
    LevelChoice level = LevelChoice::Parse(line.ValueOr("level", "0:0"));
    double fps = line.Number("fps", 1, 1000).value_or(60);
    // Kept optional so that a replay's seed can take its place below; without either it becomes 0.
    auto seed = line.WholeNumber("seed");
    std::string until = line.ValueOr("until", "end");
    std::string scene = line.ValueOr("scene", content::GameScene::Name);
    std::optional<double> untilSeconds;
    // "scene:NAME" ends the run with the frame in which that scene opens.
    constexpr std::string_view ScenePrefix = "scene:";
    std::optional<std::string> untilScene;
    if (until.starts_with(ScenePrefix)) {
        untilScene = until.substr(ScenePrefix.size());
        // Caught here because an empty name would pass for a scene to wait for.
        if (untilScene->empty()) throw CommandLineError("option --until needs a scene name after \"scene:\"");
    } else if (until != "end" && until != "win" && until != "loss") {
        try {
            // Whatever is not a known word has to be a number. The number reader's own error would
            // speak of numbers alone, so it is replaced by one that lists every accepted form;
            // that text spells out the upper limit by hand and has to follow LongestGameTimeInSec.
            untilSeconds = line.Number("until", 0, CommandLine::LongestGameTimeInSec);
        } catch (const CommandLineError&) {
            throw CommandLineError("option --until needs end, win, loss, scene:NAME or game seconds from 0 to 86400, "
                                   "not \"" + until + "\"");
        }
    }
    KeyScript keys = KeyScript::Parse(line.ValueOr("keys", ""));
    if (line.Has("pad")) keys.FromDevice(engine::InputDevice::Gamepad);
    if (line.Has("bot-skill") && !line.Has("bot")) throw CommandLineError("--bot-skill needs --bot");
    // Read even without --bot, where it is simply the default 1; it is kept only if the bot plays.
    const BotSkill skill = BotSkill::FromLevel(line.Number("bot-skill").value_or(1));
    TouchScript touches = TouchScript::Parse(line.ValueOr("touches", ""));
    if (line.Has("mouse")) touches.FromDevice(engine::InputDevice::Mouse);
    InputChoice inputType = InputChoice::Parse(line.Value("input"));
    const bool campaign = line.Has("campaign");
    if (campaign && (line.Has("level") || line.Has("scene")))
        throw CommandLineError("--campaign starts at the start and plays every level in turn; it takes no --level or --scene");
    // Checked on the raw text, because win and loss leave both untilSeconds and untilScene empty
    // and could not be told from end later.
    if (campaign && (until == "win" || until == "loss"))
        throw CommandLineError("--campaign goes on after each battle: --until takes game seconds or scene:NAME with it");
    std::optional<Replay> replay;
    if (auto file = line.Value("replay")) {
        // Everything that would change the recorded battle is refused, which leaves --prefs and
        // --events. An option added to the command that affects play belongs in this list too.
        for (const char* other : {"level", "seed", "fps", "keys", "touches", "bot", "bot-skill", "input", "pad", "mouse",
                                  "welcome", "campaign", "scene", "until", "record", "practice"})
            if (line.Has(other))
                throw CommandLineError(std::string("--replay plays the recorded battle as it was; it takes no --") +
                                       other);
        replay = Replay::Read(*file);
        // The scene needs no such override: --scene was refused above, so it is still the battle
        // scene.
        level = replay->level;
        seed = replay->seed;
    }
    std::optional<int> practice;
    if (line.Has("practice")) {
        if (campaign || line.Has("scene")) throw CommandLineError("--practice is a battle of --level; it takes no --campaign or --scene");
        // The cast drops any fraction, and the comparison below then catches it: 1.5 becomes 1,
        // which differs from 1.5, so it is refused, while 2 passes.
        practice = static_cast<int>(*line.Number("practice", 0, 9));
        if (*practice != *line.Number("practice")) throw CommandLineError("option --practice needs a phase's index: 0, 1, 2...");
    }
    // Overwrites nothing the user gave, since --practice is refused together with --replay.
    if (replay) practice = replay->practicePhase;
    if (line.Has("record") && (campaign || line.Has("scene")))
        throw CommandLineError("--record records one battle: it takes no --campaign or --scene");
    // The initializers run in the order written, and welcome reads the replay before the replay is
    // moved out further down. Keep those two in that order.
    return {.level = level,
            .fps = fps,
            .seed = seed.value_or(0),
            .scene = campaign ? GameSetup::StartScene : scene,
            .untilSeconds = untilSeconds,
            .untilScene = untilScene,
            .keys = std::move(keys),
            .touches = std::move(touches),
            .bot = line.Has("bot") ? std::optional<BotSkill>(skill) : std::nullopt,
            .inputType = inputType,
            .welcome = replay ? replay->welcome : line.Has("welcome"),
            .campaign = campaign,
            .prefs = line.Value("prefs"),
            .events = line.ValueOr("events", ""),
            .record = line.Value("record"),
            .replay = std::move(replay),
            .practicePhase = practice};
}

// Takes the options by value because the key and touch scripts change as they are applied, and
// because the replay pointer and the scene name below refer into them until the end. The locals
// are destroyed in reverse order, so the preferences folder, declared first, outlasts everything
// that uses it.
SimSummary RunSim(SimOptions options) {
    PrefsFolder prefs(options.prefs);
    engine::Preferences::Open(prefs.Path());
    // Nothing of a fresh folder outlives the run.
    if (prefs.IsTemporary()) engine::Preferences::Instance().SkipSyncing();
    // Needs the opened preferences, where the grades are. Without a level to play the campaign
    // would have nothing to do.
    if (options.campaign && !CampaignDriver::HasLevelToPlay())
        throw CommandLineError("--campaign plays every level that has no grade yet, and every level in " +
                               prefs.Path().string() + " has one; give it a fresh --prefs folder, or none");
    // Seeded before the world exists, so whatever is drawn while the scene is built follows the
    // seed as well.
    engine::Random::Seed(options.seed);
    options.inputType.Store();
    const Replay* replay = options.replay ? &*options.replay : nullptr;
    // Comes after the input type is stored, so the recorded settings have the last word.
    if (replay) ReplayRecorder::RestoreSettings(replay->settings);

    EventLog log(options.events);
    // Holds a reference to the log, so the log has to be declared before it and outlive it.
    engine::ScopedAnalyticsService analytics(std::make_shared<EventLogAnalytics>(log));
    engine::World world;
    engine::HeadlessInput input;
    world.SetInputBackend(&input);
    std::optional<ReplayedBattle> replayed;
    if (replay) replayed.emplace(world, *replay);
    BattleObserver observer(world, log);
    // Written before the scene opens, so the log starts with the settings the run began with, the
    // key bindings added under their own key.
    nlohmann::ordered_json startingOptions = preferences::OptionsPrefs::Describe();
    startingOptions[control::KeyBindings::KeyBindingsKey] = control::KeyBindings::Load().ToJson();
    log.Write("options", startingOptions);
    std::optional<Bot> bot;
    if (options.bot) bot.emplace(world, *options.bot, options.seed);
    std::optional<ReplayRecorder> recorder;
    // Level, seed, welcome and practice phase are handed over here because ReadSimOptions takes
    // them back from the replay file when the battle is played again.
    if (options.record) recorder.emplace(world, options.level, options.seed, options.welcome, options.practicePhase);
    // A recorded bot steps by the keys, so that its steps are in the recorded input.
    if (bot && recorder) bot->StepByKeys();
    // Set before the scene opens, since the panel comes up with the first level.
    if (options.welcome && !replay) world.Service<content::BattleOptions>().welcome = content::BattleOptions::Welcome::FirstBattle;
    std::optional<CampaignDriver> driver;
    if (options.campaign) {
        // The game as it is played, welcome panel and all.
        driver.emplace(world, input, log);
        world.Service<content::BattleOptions>().welcome = content::BattleOptions::Welcome::FirstBattle;
    }
    bool sceneReached = false;
    rx::SubscriptionBag watches;
    const std::optional<std::string>& untilScene = options.untilScene;
    // Subscribed before the scene opens, so a change made during the opening counts too. The
    // callback only sets a flag; the loop reads it after the step, so the frame in which the scene
    // opens is still completed.
    if (untilScene)
        world.Scenes().ObserveActiveSceneChanged().Subscribe([&](const std::string& name) {
            if (name == *untilScene) sceneReached = true;
        }).AddTo(watches);
    if (replayed) replayed->Open();
    else GameSetup::Open(world, options.scene, options.level);
    // Done once the scene is open and before its first frame. The scene is sure to be the battle,
    // as --practice is refused with --scene and --campaign.
    if (options.practicePhase && !replay) enemy::common::enemiesList::EnemiesList::Instance()->SetPracticePhase(options.practicePhase);
    // A misspelt name would never be reached, and since a battle's end does not stop a run that
    // waits for a scene, it would go on to the time limit.
    if (untilScene && !world.Scenes().IsRegistered(*untilScene))
        throw CommandLineError("option --until names no scene: there is no scene \"" + *untilScene + "\"");

    // Started after the setup, so wall_seconds leaves out building the world and opening the scene
    // but includes writing a replay file.
    const auto started = std::chrono::steady_clock::now();
    const double fps = options.fps;
    const float delta = static_cast<float>(1.0 / fps);
    world.GetClock().SetNominalStep(delta);
    const double limit = options.untilSeconds.value_or(options.campaign ? LongestCampaignInSec : LongestRunInSec);
    std::optional<std::string> divergence;
    for (std::int64_t frame = 0;; ++frame) {
        if (replayed) {
            // The recorded frames, each with its own step, checked as they go.
            if (!replayed->StepFrame()) break;
            continue;
        }
        // Worked out from the frame's number instead of summed up, so rounding errors do not pile
        // up over a long run.
        double next = static_cast<double>(frame + 1) / fps;
        // With --until 10 at 60 fps, frame 599 ends at 600/60 = 10 s and still runs; the next
        // would end at 10.017 s and does not. The slack keeps a rounding error from costing the
        // last frame, and --until 0 runs no frame.
        if (next > limit + 1e-9) break;
        // The scripts get the time at which the coming frame ends, and act before the step so that
        // this very frame sees their input.
        options.keys.Apply(next, input);
        options.touches.Apply(next, world.Service<engine::Screen>().Size(), input);
        if (driver) driver->Act();
        world.Step(delta);
        if (recorder) recorder->AfterStep();
        if (sceneReached) break;
        if (driver) {
            // Given seconds are played out in full, even when the campaign is finished earlier.
            // The continue skips the battle check below, because a campaign goes on after each
            // battle.
            if (!options.untilSeconds && driver->IsFinished()) break;
            continue;
        }
        // A battle that ended goes no further, whichever end was asked for.
        if (!options.untilSeconds && !untilScene && observer.GetOutcome() != BattleObserver::Outcome::None) break;
    }
    log.Close();
    // The recorder stores the same three results that a replay's verdict gets on the next line:
    // outcome, grade and hits. A result added to one has to be added to the other.
    if (recorder) recorder->Finish(OutcomeName(observer.GetOutcome()), observer.Grade(), observer.PlayerHits()).Write(*options.record);
    if (replayed) divergence = replayed->Verdict(OutcomeName(observer.GetOutcome()), observer.Grade(), observer.PlayerHits());
    SimSummary summary{.simulated = world.GetClock().UnscaledTime(),
                       .wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                       .hits = observer.PlayerHits(),
                       .outcome = observer.GetOutcome(),
                       .grade = observer.Grade(),
                       .campaignFinished = std::nullopt,
                       .graded = 0,
                       .levels = 0,
                       .divergence = divergence};
    if (driver) {
        summary.campaignFinished = driver->IsFinished();
        // A level without a grade is listed as "None", so the list's size is the number of levels
        // and this is how many of them have been graded.
        summary.graded = std::count_if(driver->Grades().begin(), driver->Grades().end(),
                                       [](const auto& level) { return level.second != "None"; });
        summary.levels = driver->Grades().size();
    }
    return summary;
}

void PrintSummary(const SimSummary& summary) {
    // Game seconds per real second: 90 s simulated in 3 s gives 30.0. A clock that measured no
    // time gives 0 instead of a division by zero.
    const double ratio = summary.wall > 0 ? summary.simulated / summary.wall : 0.0;
    if (summary.campaignFinished) {
        std::printf("campaign=%s graded=%zu/%zu game_seconds=%.3f wall_seconds=%.3f ratio=%.1f hits=%d\n",
                    *summary.campaignFinished ? "finished" : "unfinished", summary.graded, summary.levels,
                    summary.simulated, summary.wall, ratio, summary.hits);
        return;
    }
    std::printf("outcome=%s grade=%s game_seconds=%.3f wall_seconds=%.3f ratio=%.1f hits=%d\n",
                OutcomeName(summary.outcome), summary.grade.empty() ? "-" : summary.grade.c_str(), summary.simulated,
                summary.wall, ratio, summary.hits);
}

int Sim(const CommandLine& line) {
    SimOptions options = ReadSimOptions(line);
    // Remembered now, because the options are moved away on the next line.
    const bool isReplay = options.replay.has_value();
    SimSummary summary = RunSim(std::move(options));
    PrintSummary(summary);
    if (!isReplay) return 0;
    // Exit code 3 sets a diverged replay apart from the 1 and 2 that the program returns for
    // errors.
    if (summary.divergence) {
        std::printf("%s\n", summary.divergence->c_str());
        return 3;
    }
    std::printf("replay matches: the same outcome, grade and hits\n");
    return 0;
}

}  // namespace

// Describes the command for the parser and the help: each option has its name, whether it takes a
// value, and its help text. ReadSimOptions looks options up by these same names, so the two change
// together. The defaults and limits in the texts, such as 600 s and 3600 s, are written by hand
// and have to follow the constants above.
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
             {"events", true, "JSON Lines event log to write, - for standard output"},
             {"practice", true,
              "practise the boss's phase of this index (0 the first) on --level: the battle starts there, "
              "logs \"practice_started\" {\"phase\"} and saves no grade or record"},
             {"record", true, "write the battle's replay to this file (a bot steps by the keys then)"},
             {"replay", true,
              "play a replay file's battle again and check it ends as recorded: exit 0 when it does, 3 with "
              "\"replay diverged at frame N\" and what differed when it does not"}},
            Sim};
}

}  // namespace app
