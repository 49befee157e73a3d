#include "app/PlayCommand.h"

#include <cstdio>

#include "app/FrameTimeStats.h"
#include "app/GameSetup.h"
#include "engine/SpriteCatalog.h"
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

int Play(const CommandLine& line) {
    using namespace engine::sdl;
    SdlSession session(SdlSession::Mode::Window);
    SdlWindow window("Ringbound");
    engine::World world;
    GameSetup::Open(world, line.ValueOr("scene", GameSetup::StartScene), LevelChoice::Parse(line.ValueOr("level", "0:0")));
    SdlRenderer renderer(window.Renderer(), engine::SpriteCatalog::Shared(), GameSetup::FontFile());
    SdlInput input;
    SdlAudio audio(engine::audio::AudioCatalog::Shared());
    audio.Attach(world);

    SdlGameLoop loop(world, window, input, renderer);
    FrameTimeStats stats;
    if (line.Has("stats")) loop.onFrameTimed = [&](double seconds) { stats.Add(seconds); };
    loop.Run();

    if (line.Has("stats"))
        std::printf("%zu frames, CPU time per frame: median %.3f ms, 99th percentile %.3f ms\n", stats.Count(),
                    stats.Median() * 1000, stats.Percentile(0.99) * 1000);
    return 0;
}

}  // namespace

Command MakePlayCommand() {
    return {"",
            "play in a window (F11 or Alt+Enter: full screen)",
            {{"scene", true, "the scene to open (default: the start scene)"},
             {"level", true, "the first battle's level, CHAPTER:LEVEL (default 0:0)"},
             {"stats", false, "print the median and 99th percentile CPU time per frame at the end"}},
            Play};
}

}  // namespace app
