#include "app/PlayCommand.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/BattleObserver.h"
#include "app/Bot.h"
#include "app/BotSkill.h"
#include "app/EventLog.h"
#include "app/FrameTimeStats.h"
#include "app/GameSetup.h"
#include "app/ReplayFolder.h"
#include "app/ReplayKeeper.h"
#include "app/ReplayWindow.h"
#include "app/Utf8Path.h"
#include "content/BattleOptions.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/WindowSettings.h"
#include "engine/World.h"
#include "engine/audio/AudioCatalog.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlGameLoop.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlSession.h"
#include "engine/sdl/SdlWindow.h"
#include "game/data/SceneNames.h"
#include "game/enemy/common/enemiesList/BestWinWatch.h"
#include "game/ui/screens/menu/MainMenuEntry.h"
#ifdef __EMSCRIPTEN__
#include "engine/sdl/web/BrowserFiles.h"
#include "engine/sdl/web/BrowserFrameDriver.h"
#include "engine/sdl/web/BrowserStorage.h"
#endif

namespace app {

namespace {

// A Windows program keeps the player's settings in their application data, in SDL's pref path
// (%APPDATA%\Ringbound); RINGBOUND_PREFS still names another folder.
void OpenPlayersPreferences() {
#ifdef _WIN32
    if (const char* chosen = std::getenv("RINGBOUND_PREFS"); chosen && *chosen) return;
    if (char* folder = SDL_GetPrefPath("", "Ringbound")) {
        engine::Preferences::Open(Utf8Path(folder));
        SDL_free(folder);
    }
#endif
}

double MillisecondsSinceEpoch() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The world with the first scene open, which loads the sprites, texts and sounds the window's parts take;
// watched from its first scene on (with --events, into that log), and every battle recorded.
struct OpenedWorld {
    explicit OpenedWorld(const CommandLine& line)
        : log(line.ValueOr("events", "")), observer(world, log), replays(world, observer, ReplayFolder::OfPreferences()) {
        world.Service<content::BattleOptions>().welcome = content::BattleOptions::Welcome::FirstBattle;
        // The board's "Watch best win" opens the replay in a window of its own (in the browser, in the page).
        world.Service<enemy::common::enemiesList::BestWinWatch>().SetPlayer([](const std::filesystem::path& file) {
            if (!OpenReplayWindow(file)) engine::Log::Warning("replays: cannot open a window to play " + file.string());
        });
        world.Service<ui::screens::menu::MainMenuEntry>().openSelectLevel = line.Has("board");
        GameSetup::Open(world, line.ValueOr("scene", line.Has("level") ? data::scenes::Game : GameSetup::StartScene),
                        LevelChoice::Parse(line.ValueOr("level", "0:0")));
    }
    engine::World world;
    EventLog log;
    BattleObserver observer;
    ReplayKeeper replays;
};

// Everything a game in a window works on, kept together so that a browser, which calls
// each frame itself, can keep it after Play() has returned.
struct PlaySession {
    explicit PlaySession(const CommandLine& line)
        : window("Ringbound", engine::WindowSettings::StoredPlacement(), engine::WindowSettings::StoredFullscreen()),
          opened(line),
          renderer(window.Renderer(), engine::SpriteCatalog::Shared(), GameSetup::FontFile(), GameSetup::BoldFontFile()),
          audio(engine::audio::AudioCatalog::Shared()),
          loop(world, window, input, renderer) {
        audio.Attach(world);
        if (line.Has("stats")) MeasureFrames();
        if (line.Has("bot")) {
            bot.emplace(world, BotSkill::FromLevel(1), 1);
            // Its steps go through the keys, so a battle's replay holds them. A battle's recorder is made
            // as its scene is built, at a frame's end, after the bot: its input hook runs after the bot's
            // and takes the keys of the same frame.
            bot->StepByKeys();
        }
        if (auto seconds = line.Number("seconds", 1, 24 * 3600)) QuitAfter(*seconds);
    }

    // A measured run of a set length (a script, or a browser page, which has no window to close).
    void QuitAfter(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        world.AddHook(engine::FramePhase::Input, [this, until] {
            if (std::chrono::steady_clock::now() >= until) world.Service<engine::Application>().Quit();
        });
    }

    void MeasureFrames() {
        using engine::sdl::SdlGameLoop;
        measuring = true;
        // A frame draws the scene that was active when the frame before it ended.
        loop.onFrameTimed = [this, startScene = world.Scenes().ActiveName(),
                             drawnNext = world.Scenes().ActiveName()](const SdlGameLoop::FrameTimes& times) mutable {
            const double presentedAt = MillisecondsSinceEpoch() - times.wait * 1000;
            if (firstPresentedAt == 0) firstPresentedAt = presentedAt;
            if (loadedSceneDrawnAt == 0 && drawnNext != startScene) loadedSceneDrawnAt = presentedAt;
            // Pictures come in the background: the scene is drawn whole once none is missing.
            if (loadedSceneWholeAt == 0 && loadedSceneDrawnAt != 0 && renderer.LastFrame().picturesWaiting == 0)
                loadedSceneWholeAt = presentedAt;
            drawnNext = world.Scenes().ActiveName();
            work.Add(times.work);
            present.Add(times.present);
            wait.Add(times.wait);
            whole.Add(times.whole);
            drawCalls.Add(renderer.LastFrame().drawCalls);
            sprites.Add(renderer.LastFrame().sprites);
        };
        // The first frame's interval holds the start-up; it is left out.
        loop.onFrameInterval = [this, first = true](double seconds) mutable {
            if (std::exchange(first, false)) return;
            intervals.Add(seconds);
            measuredSeconds += seconds;
        };
    }

    void PrintStats() const {
        if (!measuring) return;
        std::printf("%zu frames; per frame, median / 99th percentile in ms: game's work %.3f / %.3f, present %.3f / %.3f, "
                    "pacing wait %.3f / %.3f, whole frame %.3f / %.3f (at most %.3f)\n",
                    whole.Count(), work.Median() * 1000, work.Percentile(0.99) * 1000, present.Median() * 1000,
                    present.Percentile(0.99) * 1000, wait.Median() * 1000, wait.Percentile(0.99) * 1000,
                    whole.Median() * 1000, whole.Percentile(0.99) * 1000, whole.Percentile(1) * 1000);
        std::printf("draw calls per frame: median %.0f, at most %.0f; sprites per frame: median %.0f, at most %.0f\n",
                    drawCalls.Median(), drawCalls.Percentile(1), sprites.Median(), sprites.Percentile(1));
        std::printf("start-up, in ms since the epoch: first frame presented %.1f, first frame of the scene it loads %.1f\n",
                    firstPresentedAt, loadedSceneDrawnAt);
        std::printf("start-up, in ms since the epoch: first frame of that scene with every picture drawn %.1f\n",
                    loadedSceneWholeAt);
        if (measuredSeconds > 0)
            std::printf("frame rate %.2f per second over %.1f s (display %.2f Hz); frame interval: median %.2f ms, "
                        "1st to 99th percentile %.2f to %.2f ms\n",
                        static_cast<double>(intervals.Count()) / measuredSeconds, measuredSeconds,
                        world.Service<engine::Screen>().CurrentRefreshRate().Value(), intervals.Median() * 1000,
                        intervals.Percentile(0.01) * 1000, intervals.Percentile(0.99) * 1000);
    }

    engine::sdl::SdlSession session{engine::sdl::SdlSession::Mode::Window};
    engine::sdl::SdlWindow window;
    OpenedWorld opened;
    engine::World& world = opened.world;
    engine::sdl::SdlRenderer renderer;
    engine::sdl::SdlInput input;
    engine::sdl::SdlAudio audio;
    engine::sdl::SdlGameLoop loop;
    std::optional<Bot> bot;
    bool measuring = false;
    FrameTimeStats work, present, wait, whole, drawCalls, sprites, intervals;
    double measuredSeconds = 0;
    // Start-up, on the wall clock so that a script can take its own launch time from them.
    double firstPresentedAt = 0, loadedSceneDrawnAt = 0, loadedSceneWholeAt = 0;
};

int Play(const CommandLine& line) {
    // The saves and settings of this play, and the window's place, come from the folder asked for.
    if (auto folder = line.Value("prefs")) engine::Preferences::Open(*folder);
    else OpenPlayersPreferences();
    auto game = std::make_shared<PlaySession>(line);
#ifdef __EMSCRIPTEN__
    // The browser calls each frame; the game lives on in the driver after this returns.
    engine::sdl::BrowserStorage::PersistAfterEachWrite();
    engine::sdl::BrowserFiles::HandOverThroughThePage();
    const PlaySession& running = *game;
    engine::sdl::BrowserFrameDriver::Start(game->loop, std::move(game), [&running] { running.PrintStats(); });
#else
    game->loop.Run();
    game->PrintStats();
#endif
    return 0;
}

}  // namespace

Command MakePlayCommand() {
    return {"",
            "play in a window (F11 or Alt+Enter: full screen), opened where it was last closed",
            {{"scene", true, "the scene to open (default: the main menu, or the battle when --level is given)"},
             {"level", true, "the first battle's level, CHAPTER:LEVEL (default 0:0)"},
             {"board", false, "the main menu opens at the level board"},
             {"events", true, "write what happens, one JSON object per line, to FILE (- for standard output)"},
             {"prefs", true, "the preferences folder to play with: saved grades, settings, the window's place "
                             "(default: the player's own)"},
             {"bot", false, "the bot plays, as in sim --bot: it dodges what it sees and stands still to shoot"},
             {"seconds", true, "quit after this many seconds (with --stats, a measurement of that length)"},
             {"stats", false, "print at the end the time per frame of the game's work, the present, the pacing wait and the whole frame, the draw calls and sprites, and the frame rate"}},
            Play};
}

}  // namespace app
