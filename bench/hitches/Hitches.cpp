// The frames of a window across scene loads and resizes, and the longest of them: the game opens
// on the main menu, goes to the lich battle and back through the curtain, and its window is
// resized across the atlas's change of scale (a tall phone to half its size and back, to
// landscape and back), in the menu and in the battle. Each step of the script is reported with
// its frames' longest work (events, input, the world's step and its drawing), the longest
// frame (from one frame's start to the next's), how many frames took over 33.4 ms, and when the
// first frame came with every picture and text it asked for drawn (new ones come in the
// background; a battle's bullets of a new kind are missing for a frame or two when they first come).
//
//   ringbound_hitches [--pictures when-asked]   under a display (bench/hitches/run.sh uses Xvfb)
//
// `--pictures when-asked` rasterises each picture in the frame that first shows it, as an image's
// renderer does, for the comparison.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/PrefsFolder.h"
#include "content/GameScene.h"
#include "content/MainMenuScene.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/sdl/SdlGameLoop.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlSession.h"
#include "engine/sdl/SdlWindow.h"
#include "game/common/SceneLoading.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace {

constexpr double LongFrameInMs = 33.4;  // two frames at 60 Hz

struct Step {
    double atSeconds;
    const char* what;
    const char* scene;  // loaded through the curtain, or
    int width, height;  // the window resized to this
};

// Each step has the time until the next to settle; a scene load's curtain alone takes 0.6 s.
const Step Script[] = {
    {0.0, "start, main menu", nullptr, 0, 0},
    {2.5, "load the lich battle", content::GameScene::Name, 0, 0},
    {5.0, "battle: resize to 540x960", nullptr, 540, 960},
    {6.5, "battle: resize to 1080x1920", nullptr, 1080, 1920},
    {8.0, "load the main menu", content::MainMenuScene::Name, 0, 0},
    {10.5, "menu: resize to 540x960", nullptr, 540, 960},
    {12.0, "menu: resize to 1080x1920", nullptr, 1080, 1920},
    {13.5, "menu: resize to 1920x1080", nullptr, 1920, 1080},
    {15.0, "menu: resize to 1080x1920", nullptr, 1080, 1920},
    {16.5, "end", nullptr, 0, 0},
};
constexpr std::size_t Steps = sizeof(Script) / sizeof(Script[0]);

struct StepFrames {
    int frames = 0, longFrames = 0;
    double longestWork = 0, longestWhole = 0;
    bool lacked = false;        // a frame of the step lacked a picture or a text
    double wholeAt = -1;        // seconds into the step of the first frame after that with none missing
};

}  // namespace

int main(int argc, char** argv) {
    std::optional<engine::sdl::SpriteAtlas::Pictures> pictures;
    if (argc == 3 && std::strcmp(argv[1], "--pictures") == 0 && std::strcmp(argv[2], "when-asked") == 0)
        pictures = engine::sdl::SpriteAtlas::Pictures::WhenAsked;
    else if (argc != 1) {
        std::fprintf(stderr, "usage: ringbound_hitches [--pictures when-asked]\n");
        return 2;
    }
    app::PrefsFolder prefs(std::nullopt);
    engine::Preferences::Open(prefs.Path());
    engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Window);
    engine::sdl::SdlWindow window("Ringbound", engine::WindowSettings::Placement{0, 0, 1080, 1920});
    engine::World world;
    app::GameSetup::Open(world, content::MainMenuScene::Name);
    engine::sdl::SdlRenderer renderer(window.Renderer(), engine::SpriteCatalog::Shared(), app::GameSetup::FontFile(),
                                      app::GameSetup::BoldFontFile(), pictures);
    engine::sdl::SdlInput input;
    engine::sdl::SdlGameLoop loop(world, window, input, renderer);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    auto since = [&](Clock::time_point at) { return std::chrono::duration<double>(at - started).count(); };
    std::size_t step = 0;
    Clock::time_point stepStarted = started;
    std::vector<StepFrames> frames(Steps);
    world.AddHook(engine::FramePhase::Input, [&] {
        if (step + 1 >= Steps || since(Clock::now()) < Script[step + 1].atSeconds) return;
        const Step& next = Script[++step];
        stepStarted = Clock::now();
        if (next.scene) {
            if (next.scene == std::string(content::GameScene::Name))
                enemy::common::enemiesList::EnemiesList::Instance()->SetCurrentEnemy(3, 0);
            common::SceneLoading::Load(world, next.scene);
        } else if (next.width > 0) {
            SDL_SetWindowSize(window.Window(), next.width, next.height);
        } else {
            world.Service<engine::Application>().Quit();
        }
    });
    loop.onFrameTimed = [&](const engine::sdl::SdlGameLoop::FrameTimes& times) {
        StepFrames& now = frames[step];
        ++now.frames;
        now.longestWork = std::max(now.longestWork, times.work * 1000);
        now.longestWhole = std::max(now.longestWhole, times.whole * 1000);
        if (times.whole * 1000 > LongFrameInMs) ++now.longFrames;
        if (renderer.LastFrame().picturesWaiting > 0) now.lacked = true;
        else if (now.lacked && now.wholeAt < 0) now.wholeAt = since(Clock::now()) - since(stepStarted);
    };
    loop.Run();

    std::printf("%-30s %7s %12s %12s %10s %14s\n", "step", "frames", "longest", "longest", "frames", "pictures");
    std::printf("%-30s %7s %12s %12s %10s %14s\n", "", "", "work, ms", "frame, ms", "> 33.4 ms", "all drawn, ms");
    for (std::size_t i = 0; i + 1 < Steps; ++i) {
        const StepFrames& f = frames[i];
        char drawn[32] = "at once";
        if (f.lacked) std::snprintf(drawn, sizeof drawn, f.wholeAt >= 0 ? "%.0f" : "never", f.wholeAt * 1000);
        std::printf("%-30s %7d %12.1f %12.1f %10d %14s\n", Script[i].what, f.frames, f.longestWork, f.longestWhole,
                    f.longFrames, drawn);
    }
    return 0;
}
