#include "app/ReplayCommand.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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
#include "app/ReplayWindowSize.h"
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

#ifndef __EMSCRIPTEN__
// The window takes the size of the screen the battle was played on, as it first was, in the
// display's own pixel density, and stands in the middle of its display. (A page keeps the size
// of its browser's window.)
void FitToPlayedScreen(const engine::sdl::SdlWindow& window, engine::Vec2 played) {
    SDL_Window* shown = window.Window();
    const int display = std::max(0, SDL_GetWindowDisplayIndex(shown));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {};
    const PixelSize size = ReplayWindowSize(played, window.PixelsPerPoint(), {usable.w, usable.h});
    SDL_SetWindowSize(shown, size.width, size.height);
    SDL_SetWindowPosition(shown, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}
#endif

// The battle is drawn at the size it was played at, scaled to the window's drawable whatever its
// pixels (another density, a window the display shrank or the viewer resized, a page), bordered
// to keep its shape; nothing of that size (a screen never recorded) draws at the drawable's own.
void DrawAtPlayedSize(SDL_Renderer* renderer, engine::Vec2 played) {
    const int width = static_cast<int>(std::lround(played.x)), height = static_cast<int>(std::lround(played.y));
    if (width > 0 && height > 0) SDL_RenderSetLogicalSize(renderer, width, height);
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
          window("Ringbound replay: " + file),
          observer(world, log),
          battle(world, replay),
          renderer(window.Renderer(), engine::SpriteCatalog::Shared(), GameSetup::FontFile(),
                   GameSetup::BoldFontFile()),
          audio(engine::audio::AudioCatalog::Shared()),
          loop(world, window, input, renderer) {
#ifndef __EMSCRIPTEN__
        FitToPlayedScreen(window, played);
#endif
        battle.Open();
        audio.Attach(world);
        // Before the renderer's own hook, which the loop adds as it starts.
        scaleHook = world.AddHook(engine::FramePhase::Draw, [this] {
            played = world.Service<engine::Screen>().Size();
            DrawAtPlayedSize(window.Renderer(), played);
        });
        loop.stepWorld = [this](double seconds) { Frame(seconds); };
    }
    ~ReplayViewer() { world.RemoveHook(scaleHook); }
    ReplayViewer(const ReplayViewer&) = delete;
    ReplayViewer& operator=(const ReplayViewer&) = delete;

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
        SDL_Renderer* drawing = window.Renderer();
        if (!stepped) {
            // The loop has given the world the window's size; the battle keeps its own.
            const int width = static_cast<int>(std::lround(played.x)), height = static_cast<int>(std::lround(played.y));
            if (width > 0 && height > 0) world.Service<engine::Screen>().SetSize(width, height);
            DrawAtPlayedSize(drawing, played);
            renderer.Draw(world);
        }
        // The controls are the window's, at its own pixels.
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
    // The screen of the frame last played; the window's loop sizes the world's screen to its
    // drawable before each frame, the replay's input to the recording within it.
    engine::Vec2 played = replay.inputs.empty() ? engine::Vec2{} : replay.inputs.front().second.screen;
    std::uint64_t scaleHook = 0;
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
