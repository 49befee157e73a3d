#include "app/ReplayCommand.h"

#include <SDL.h>


#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "app/BattleObserver.h"
#include "app/CommandLineError.h"
#include "app/EventLog.h"
#include "app/GameSetup.h"
#include "app/PrefsFolder.h"
#include "app/Replay.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayWindowSize.h"
#include "app/ReplayedBattle.h"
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

namespace app {

namespace {

constexpr int Speeds[] = {1, 2, 4};
// However slow the machine, a frame of the window runs at most this many recorded frames.
constexpr int MostFramesPerFrame = 8;

// The window takes the size of the screen the battle was played on, as it first was, in the
// display's own pixel density, and stands in the middle of its display.
void FitToPlayedScreen(const engine::sdl::SdlWindow& window, engine::Vec2 played) {
    SDL_Window* shown = window.Window();
    const int display = std::max(0, SDL_GetWindowDisplayIndex(shown));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {};
    const PixelSize size = ReplayWindowSize(played, window.PixelsPerPoint(), {usable.w, usable.h});
    SDL_SetWindowSize(shown, size.width, size.height);
    SDL_SetWindowPosition(shown, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

// The battle is drawn at the size it was played at, scaled to the window's drawable whatever its
// pixels (another density, a window the display shrank or the viewer resized), bordered to keep its shape.
void DrawAtPlayedSize(SDL_Renderer* renderer, engine::Vec2 played) {
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(std::lround(played.x)), static_cast<int>(std::lround(played.y)));
}

// What the viewer asks with the keys: Space or P pauses and resumes, 1, 2 and 4 (or the arrow
// keys) choose the speed, Escape closes the window.
struct ViewerKeys {
    void Read() {
        int count = 0;
        const Uint8* keys = SDL_GetKeyboardState(&count);
        auto pressed = [&](SDL_Scancode code) {
            bool now = code < count && keys[code];
            bool was = std::exchange(held[code], now);
            return now && !was;
        };
        if (pressed(SDL_SCANCODE_SPACE) || pressed(SDL_SCANCODE_P)) paused = !paused;
        if (pressed(SDL_SCANCODE_1)) speed = 0;
        if (pressed(SDL_SCANCODE_2)) speed = 1;
        if (pressed(SDL_SCANCODE_4)) speed = 2;
        if (pressed(SDL_SCANCODE_RIGHT)) speed = std::min(speed + 1, 2);
        if (pressed(SDL_SCANCODE_LEFT)) speed = std::max(speed - 1, 0);
        if (pressed(SDL_SCANCODE_ESCAPE)) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
    bool held[SDL_NUM_SCANCODES] = {};
    bool paused = false;
    int speed = 0;  // into Speeds
};

// The strip along the bottom of the battle: a bar of the frames played so far, and beside it the
// speed as one, two or three arrow heads, or two upright bars while paused.
void DrawOverlay(SDL_Renderer* renderer, double progress, int speed, bool paused) {
    int width = 0, height = 0;
    SDL_RenderGetLogicalSize(renderer, &width, &height);
    if (width <= 0 || height <= 0) SDL_GetRendererOutputSize(renderer, &width, &height);
    const float unit = std::max(4.0f, static_cast<float>(height) / 60);
    const float stripTop = static_cast<float>(height) - unit * 3;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 10, 8, 20, 170);
    SDL_FRect strip{0, stripTop, static_cast<float>(width), unit * 3};
    SDL_RenderFillRectF(renderer, &strip);
    const float barLeft = unit * 7, barRight = static_cast<float>(width) - unit;
    const float barTop = stripTop + unit * 1.2f;
    SDL_SetRenderDrawColor(renderer, 90, 84, 120, 255);
    SDL_FRect bar{barLeft, barTop, barRight - barLeft, unit * 0.6f};
    SDL_RenderFillRectF(renderer, &bar);
    SDL_SetRenderDrawColor(renderer, 240, 200, 90, 255);
    SDL_FRect done{barLeft, barTop, (barRight - barLeft) * static_cast<float>(std::clamp(progress, 0.0, 1.0)), unit * 0.6f};
    SDL_RenderFillRectF(renderer, &done);

    const SDL_Color light{240, 236, 250, 255};
    const float middle = stripTop + unit * 1.5f;
    if (paused) {
        for (float x : {unit * 1.5f, unit * 2.7f}) {
            SDL_FRect upright{x, middle - unit * 0.8f, unit * 0.6f, unit * 1.6f};
            SDL_SetRenderDrawColor(renderer, light.r, light.g, light.b, light.a);
            SDL_RenderFillRectF(renderer, &upright);
        }
        return;
    }
    for (int i = 0; i <= speed; ++i) {
        const float left = unit * (1.2f + 1.3f * static_cast<float>(i));
        SDL_Vertex head[3] = {{{left, middle - unit * 0.8f}, light, {}},
                              {{left + unit * 1.2f, middle}, light, {}},
                              {{left, middle + unit * 0.8f}, light, {}}};
        SDL_RenderGeometry(renderer, nullptr, head, 3, nullptr, 0);
    }
}

int PlayReplay(const CommandLine& line) {
    const std::string file = line.ValueOr("file", "");
    if (file.empty()) throw CommandLineError("replay needs the replay file to play");
    // Refused before any window opens when it is of another version or damaged.
    const Replay replay = Replay::Read(file);
    // The recorded settings go into a folder of the replay's own; the player's stay as they are.
    PrefsFolder prefs(std::nullopt);
    engine::Preferences::Open(prefs.Path());
    engine::Random::Seed(replay.seed);
    ReplayRecorder::RestoreSettings(replay.settings);

    engine::sdl::SdlSession session{engine::sdl::SdlSession::Mode::Window};
    engine::sdl::SdlWindow window("Ringbound replay: " + file);
    // The screen of the frame last played; the window's loop sizes the world's screen to its
    // drawable before each frame, the replay's input to the recording within it.
    engine::Vec2 played = replay.inputs.empty() ? engine::Vec2{} : replay.inputs.front().second.screen;
    FitToPlayedScreen(window, played);
    engine::World world;
    EventLog log("");
    BattleObserver observer(world, log);
    ReplayedBattle battle(world, replay);
    battle.Open();
    engine::sdl::SdlRenderer renderer(window.Renderer(), engine::SpriteCatalog::Shared(), GameSetup::FontFile(),
                                      GameSetup::BoldFontFile());
    engine::sdl::SdlAudio audio(engine::audio::AudioCatalog::Shared());
    audio.Attach(world);
    engine::sdl::SdlInput input;
    engine::sdl::SdlGameLoop loop(world, window, input, renderer);
    // Before the renderer's own hook, which the loop adds as it starts.
    const std::uint64_t scaleHook = world.AddHook(engine::FramePhase::Draw, [&] {
        played = world.Service<engine::Screen>().Size();
        DrawAtPlayedSize(window.Renderer(), played);
    });

    ViewerKeys keys;
    double owed = 0;  // recorded seconds due to be played
    bool told = false;
    loop.stepWorld = [&](double seconds) {
        keys.Read();
        bool stepped = false;
        if (!keys.paused && !battle.Ended()) {
            owed = std::min(owed + seconds * Speeds[keys.speed], 0.5);
            for (int i = 0; i < MostFramesPerFrame && !battle.Ended(); ++i) {
                float next = replay.deltas[static_cast<std::size_t>(battle.Frame())];
                if (owed < next) break;
                owed -= next;
                stepped = battle.StepFrame() || stepped;
            }
        }
        if (!stepped) {
            world.Service<engine::Screen>().SetSize(static_cast<int>(std::lround(played.x)),
                                                    static_cast<int>(std::lround(played.y)));
            DrawAtPlayedSize(window.Renderer(), played);
            renderer.Draw(world);
        }
        const double progress =
            replay.FrameCount() > 0 ? static_cast<double>(battle.Frame()) / static_cast<double>(replay.FrameCount()) : 1;
        DrawOverlay(window.Renderer(), progress, keys.speed, keys.paused || battle.Ended());
        if (battle.Ended() && !std::exchange(told, true)) {
            auto verdict = battle.Verdict(BattleObserver::OutcomeName(observer.GetOutcome()), observer.Grade(),
                                          observer.PlayerHits());
            std::printf("%s\n", verdict ? verdict->c_str() : "replay ended as recorded");
            std::fflush(stdout);
        }
    };
    loop.Run();
    world.RemoveHook(scaleHook);
    return 0;
}

}  // namespace

Command MakeReplayCommand() {
    return {"replay",
            "play a recorded battle (a file of replays/ in the preferences folder) in a window: Space pauses, "
            "1, 2 and 4 or the arrow keys set the speed, Escape closes; the bar shows how far it has played",
            {{"file", true, "the replay file (or the first word after replay)"}},
            PlayReplay,
            {"file"}};
}

}  // namespace app
