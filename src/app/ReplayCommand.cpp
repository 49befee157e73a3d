#include "app/ReplayCommand.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/BattleObserver.h"
#include "app/CommandLineError.h"
#include "app/EventLog.h"
#include "app/GameSetup.h"
#include "app/PrefsFolder.h"
#include "app/Replay.h"
#include "app/ReplayControls.h"
#include "app/ReplayOverlay.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayedBattle.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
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
#include "engine/sdl/web/BrowserReplayPage.h"
#endif

namespace app {

namespace {

// However slow the machine, a frame of the window runs at most this many recorded frames.
constexpr int MostFramesPerFrame = 8;

// The window's size: the screen the battle was played on, as it first was. A page has the
// size of its browser's window.
std::optional<engine::WindowSettings::Placement> PlacementOf(const Replay& replay) {
#ifdef __EMSCRIPTEN__
    (void)replay;
    return std::nullopt;
#else
    engine::Vec2 screen = replay.inputs.empty() ? engine::Vec2{} : replay.inputs.front().second.screen;
    int width = screen.x >= 100 ? static_cast<int>(std::lround(screen.x)) : 960;
    int height = screen.y >= 100 ? static_cast<int>(std::lround(screen.y)) : 540;
    return engine::WindowSettings::Placement{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
#endif
}

// The keys 1, 2 and 4, which the game's own keys do not hold: each press chooses that speed.
class SpeedKeys {
public:
    void Read(ReplayControls& controls) {
        int count = 0;
        const Uint8* keys = SDL_GetKeyboardState(&count);
        const SDL_Scancode codes[] = {SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_4};
        for (int i = 0; i < 3; ++i) {
            const bool now = codes[i] < count && keys[codes[i]];
            if (now && !std::exchange(_held[i], now)) controls.ChooseSpeed(i);
            _held[i] = now;
        }
    }

private:
    bool _held[3] = {};
};

// Everything the replay player works on, kept together so that a browser, which calls each
// frame itself, can keep it after the command has returned. The replay's settings are stored in
// `prefs`, a folder of its own, before it is made; the player's own stay as they are.
struct ReplayViewer {
    ReplayViewer(std::unique_ptr<PrefsFolder> folder, Replay read, const std::string& file)
        : prefs(std::move(folder)),
          replay(std::move(read)),
          window("Ringbound replay: " + file, PlacementOf(replay)),
          observer(world, log),
          battle(world, replay),
          renderer(window.Renderer(), engine::SpriteCatalog::Shared(), GameSetup::FontFile(),
                   GameSetup::BoldFontFile()),
          audio(engine::audio::AudioCatalog::Shared()),
          loop(world, window, input, renderer) {
        battle.Open();
        audio.Attach(world);
        loop.stepWorld = [this](double seconds) { Frame(seconds); };
    }

    void Frame(double seconds) {
        controls.SetLayout(ReplayControls::Layout::For(window.PixelSize(), window.PixelsPerPoint()));
        input.Poll(viewerInput);
        controls.Read(viewerInput);
        speedKeys.Read(controls);
        if (controls.Closing()) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        // The battle is drawn at the size it was played at, scaled to fit the window or page and
        // centred; the controls over it at the window's own size.
        SDL_Renderer* drawing = window.Renderer();
        const int battleWidth = static_cast<int>(battleScreen.x), battleHeight = static_cast<int>(battleScreen.y);
        const bool sized = battleWidth > 0 && battleHeight > 0;
        if (sized) SDL_RenderSetLogicalSize(drawing, battleWidth, battleHeight);
        bool stepped = false;
        if (!controls.Paused() && !battle.Ended()) {
            owed = std::min(owed + seconds * controls.Speed(), 0.5);
            for (int i = 0; i < MostFramesPerFrame && !battle.Ended(); ++i) {
                float next = replay.deltas[static_cast<std::size_t>(battle.Frame())];
                if (owed < next) break;
                owed -= next;
                stepped = battle.StepFrame() || stepped;
            }
        }
        auto& screen = world.Service<engine::Screen>();
        if (stepped) {
            battleScreen = screen.Size();
        } else {
            // The loop has given the world the window's size; the battle keeps its own.
            if (sized) screen.SetSize(battleWidth, battleHeight);
            renderer.Draw(world);
        }
        SDL_RenderSetLogicalSize(drawing, 0, 0);
        const double progress = replay.FrameCount() > 0
                                    ? static_cast<double>(battle.Frame()) / static_cast<double>(replay.FrameCount())
                                    : 1;
        DrawReplayOverlay(drawing, controls, progress, battle.Ended());
        if (battle.Ended() && !std::exchange(told, true)) {
            auto verdict = battle.Verdict(BattleObserver::OutcomeName(observer.GetOutcome()), observer.Grade(),
                                          observer.PlayerHits());
            std::printf("%s\n", verdict ? verdict->c_str() : "replay ended as recorded");
            std::fflush(stdout);
        }
    }

    std::unique_ptr<PrefsFolder> prefs;
    Replay replay;
    engine::sdl::SdlSession session{engine::sdl::SdlSession::Mode::Window};
    engine::sdl::SdlWindow window;
    engine::World world;
    EventLog log{""};
    BattleObserver observer;
    ReplayedBattle battle;
    engine::sdl::SdlRenderer renderer;
    engine::sdl::SdlAudio audio;
    engine::sdl::SdlInput input;
    engine::sdl::SdlGameLoop loop;
    // The viewer's own keys and touches: the battle plays the recorded ones.
    engine::Input viewerInput;
    ReplayControls controls;
    SpeedKeys speedKeys;
    // The screen's size in the battle as recorded, as of the last frame played.
    engine::Vec2 battleScreen = replay.inputs.empty() ? engine::Vec2{} : replay.inputs.front().second.screen;
    double owed = 0;  // recorded seconds due to be played
    bool told = false;
};

std::shared_ptr<ReplayViewer> OpenViewer(const std::string& file) {
    // Refused before any window opens when it is of another version or damaged.
    Replay replay = Replay::Read(file);
    auto prefs = std::make_unique<PrefsFolder>(std::nullopt);
    engine::Preferences::Open(prefs->Path());
    engine::Random::Seed(replay.seed);
    ReplayRecorder::RestoreSettings(replay.settings);
    return std::make_shared<ReplayViewer>(std::move(prefs), std::move(replay), file);
}

int PlayReplay(const CommandLine& line) {
    const std::string file = line.ValueOr("file", "");
    if (file.empty()) throw CommandLineError("replay needs the replay file to play");
#ifdef __EMSCRIPTEN__
    // The page goes back to the game when the replay cannot be played, and when the player leaves it.
    std::shared_ptr<ReplayViewer> viewer;
    try {
        viewer = OpenViewer(file);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ringbound: %s\n", error.what());
        engine::sdl::BrowserReplayPage::Close();
        return 1;
    }
    engine::sdl::SdlGameLoop& loop = viewer->loop;
    engine::sdl::BrowserFrameDriver::Start(loop, std::move(viewer), [] { engine::sdl::BrowserReplayPage::Close(); });
#else
    OpenViewer(file)->loop.Run();
#endif
    return 0;
}

}  // namespace

Command MakeReplayCommand() {
    return {"replay",
            "play a recorded battle (a file of replays/ in the preferences folder) in a window: Space or a tap on the "
            "battle pauses, 1, 2 and 4, the arrow keys or the speed button set the speed, Escape or the cross closes; "
            "the bar shows how far it has played",
            {{"file", true, "the replay file (or the first word after replay)"}},
            PlayReplay,
            {"file"}};
}

}  // namespace app
