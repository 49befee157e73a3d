#include "app/PlayCommand.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "app/BattleObserver.h"
#include "app/EventLog.h"
#include "app/FrameTimeStats.h"
#include "app/GameSetup.h"
#include "content/BattleOptions.h"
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
#ifdef __EMSCRIPTEN__
#include "engine/sdl/web/BrowserFrameDriver.h"
#include "engine/sdl/web/BrowserStorage.h"
#endif

namespace app {

namespace {

// The world with the first scene open, which loads the sprites, texts and sounds the window's parts take;
// with --events, watched from its first scene on.
struct OpenedWorld {
    explicit OpenedWorld(const CommandLine& line) {
        if (line.Has("events")) {
            log.emplace(line.ValueOr("events", ""));
            observer.emplace(world, *log);
        }
        world.Service<content::BattleOptions>().welcome = content::BattleOptions::Welcome::FirstBattle;
        GameSetup::Open(world, line.ValueOr("scene", line.Has("level") ? "Game" : GameSetup::StartScene),
                        LevelChoice::Parse(line.ValueOr("level", "0:0")));
    }
    engine::World world;
    std::optional<EventLog> log;
    std::optional<BattleObserver> observer;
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
    }

    void MeasureFrames() {
        measuring = true;
        loop.onFrameTimed = [this](double seconds) {
            stats.Add(seconds);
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

    void PrintStats() {
        if (!measuring) return;
        std::printf("%zu frames, CPU time per frame: median %.3f ms, 99th percentile %.3f ms; "
                    "draw calls per frame: median %.0f, at most %.0f; sprites per frame: median %.0f, at most %.0f\n",
                    stats.Count(), stats.Median() * 1000, stats.Percentile(0.99) * 1000, drawCalls.Median(),
                    drawCalls.Percentile(1), sprites.Median(), sprites.Percentile(1));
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
    bool measuring = false;
    FrameTimeStats stats, drawCalls, sprites, intervals;
    double measuredSeconds = 0;
};

int Play(const CommandLine& line) {
    auto game = std::make_shared<PlaySession>(line);
#ifdef __EMSCRIPTEN__
    // The browser calls each frame; the game stays alive in the driver after this returns.
    engine::sdl::BrowserStorage::PersistAfterEachWrite();
    PlaySession& running = *game;
    engine::sdl::BrowserFrameDriver::Start(running.loop, std::move(game), [&running] { running.PrintStats(); });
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
             {"events", true, "write what happens, one JSON object per line, to FILE (- for standard output)"},
             {"stats", false, "print the CPU time, draw calls and sprites per frame and the frame rate at the end"}},
            Play};
}

}  // namespace app
