#include "app/PlayCommand.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "app/FrameTimeStats.h"
#include "app/GameSetup.h"
#include "content/BattleOptions.h"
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

namespace app {

namespace {

// A Windows program keeps the player's settings in their application data, in SDL's pref path
// (%APPDATA%\Ringbound); RINGBOUND_PREFS still names another folder.
void OpenPlayersPreferences() {
#ifdef _WIN32
    if (const char* chosen = std::getenv("RINGBOUND_PREFS"); chosen && *chosen) return;
    if (char* folder = SDL_GetPrefPath("", "Ringbound")) {
        engine::Preferences::Open(std::filesystem::u8path(folder));
        SDL_free(folder);
    }
#endif
}

int Play(const CommandLine& line) {
    using namespace engine::sdl;
    OpenPlayersPreferences();
    SdlSession session(SdlSession::Mode::Window);
    SdlWindow window("Ringbound", engine::WindowSettings::StoredPlacement(), engine::WindowSettings::StoredFullscreen());
    engine::World world;
    world.Service<content::BattleOptions>().welcome = content::BattleOptions::Welcome::FirstBattle;
    GameSetup::Open(world, line.ValueOr("scene", line.Has("level") ? "Game" : GameSetup::StartScene), LevelChoice::Parse(line.ValueOr("level", "0:0")));
    SdlRenderer renderer(window.Renderer(), engine::SpriteCatalog::Shared(), GameSetup::FontFile(),
                         GameSetup::BoldFontFile());
    SdlInput input;
    SdlAudio audio(engine::audio::AudioCatalog::Shared());
    audio.Attach(world);

    SdlGameLoop loop(world, window, input, renderer);
    FrameTimeStats stats, drawCalls, sprites, intervals;
    double measuredSeconds = 0;
    if (line.Has("stats")) {
        loop.onFrameTimed = [&](double seconds) {
            stats.Add(seconds);
            drawCalls.Add(renderer.LastFrame().drawCalls);
            sprites.Add(renderer.LastFrame().sprites);
        };
        // The first frame's interval holds the start-up; it is left out.
        loop.onFrameInterval = [&, first = true](double seconds) mutable {
            if (std::exchange(first, false)) return;
            intervals.Add(seconds);
            measuredSeconds += seconds;
        };
    }
    loop.Run();

    if (line.Has("stats"))
        std::printf("%zu frames, CPU time per frame: median %.3f ms, 99th percentile %.3f ms; "
                    "draw calls per frame: median %.0f, at most %.0f; sprites per frame: median %.0f, at most %.0f\n",
                    stats.Count(), stats.Median() * 1000, stats.Percentile(0.99) * 1000, drawCalls.Median(),
                    drawCalls.Percentile(1), sprites.Median(), sprites.Percentile(1));
    if (line.Has("stats") && measuredSeconds > 0)
        std::printf("frame rate %.2f per second over %.1f s (display %.2f Hz); frame interval: median %.2f ms, "
                    "1st to 99th percentile %.2f to %.2f ms\n",
                    static_cast<double>(intervals.Count()) / measuredSeconds, measuredSeconds,
                    world.Service<engine::Screen>().CurrentRefreshRate().Value(), intervals.Median() * 1000,
                    intervals.Percentile(0.01) * 1000, intervals.Percentile(0.99) * 1000);
    return 0;
}

}  // namespace

Command MakePlayCommand() {
    return {"",
            "play in a window (F11 or Alt+Enter: full screen), opened where it was last closed",
            {{"scene", true, "the scene to open (default: the main menu, or the battle when --level is given)"},
             {"level", true, "the first battle's level, CHAPTER:LEVEL (default 0:0)"},
             {"stats", false, "print the CPU time, draw calls and sprites per frame and the frame rate at the end"}},
            Play};
}

}  // namespace app
