/*
 * Drives the world frame by frame: each pass drains the SDL events, brings the screen size up to
 * date, steps the world by the real time since the previous step and presents the picture. Events
 * set a few flags, and while the window is minimised, unfocused or in the background those flags
 * turn a pass into a held one that steps nothing. Begin must come before the first frame and End
 * after the last; Run does both and also sleeps between frames, which a host calling the frames
 * itself has to see to.
 */
#include "engine/sdl/SdlGameLoop.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/RenderBackend.h"
#include "engine/Screen.h"
#include "engine/StepGrid.h"
#include "engine/WindowSettings.h"
#include "engine/World.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlWindow.h"

namespace engine::sdl {

namespace {

// How long a held game waits for the next event before looking again.
constexpr int HeldWaitInMs = 100;

double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

bool IsFullscreenToggle(const SDL_KeyboardEvent& key) {
    // Holding the key down sends repeats, which would otherwise flip full screen back and forth.
    if (key.repeat) return false;
    return key.keysym.sym == SDLK_F11 || (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT));
}

}  // namespace

SdlGameLoop::SdlGameLoop(World& world, SdlWindow& window, SdlInput& input, RenderBackend& renderer)
    : _world(world), _window(window), _input(input), _renderer(renderer) {}

void SdlGameLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _running = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            _inBackground = true;
            // A key let go while the app is away may not be reported here, so nothing is left
            // held.
            _input.ReleaseAll();
            _world.Service<Application>().SetFocused(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            _inBackground = false;
            // Focus needs both flags clear: coming to the foreground while still unfocused reports
            // false, and FOCUS_GAINED checks the background flag in the same way.
            _world.Service<Application>().SetFocused(!_unfocused);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: _minimised = false; break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    _unfocused = true;
                    _input.ReleaseAll();
                    _world.Service<Application>().SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    _unfocused = false;
                    _world.Service<Application>().SetFocused(!_inBackground);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SyncScreen();  // touches after it are measured in the new size
                    _window.NotePlacement();
                    // The desktop may take the window out of full screen itself.
                    _world.Service<WindowSettings>().SetFullscreen(_window.IsFullscreen());
                    _needsRedraw = true;
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    _window.KeepAskedPlace();
                    _window.NotePlacement();
                    break;
                case SDL_WINDOWEVENT_EXPOSED: _needsRedraw = true; break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
            if (IsFullscreenToggle(event.key)) {
                auto& settings = _world.Service<WindowSettings>();
                // Only the setting changes here; the subscription made in Begin passes it on to
                // the window.
                settings.SetFullscreen(!settings.IsFullscreen());
            }
            break;
        default:
            break;
    }
    _input.Handle(event);
}

void SdlGameLoop::SyncScreen() {
    Screen& screen = _world.Service<Screen>();
    Vec2 pixels = _window.PixelSize();
    screen.SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    _input.SetDrawable(pixels, _window.PixelsPerPoint());
    screen.SetRefreshRate(_window.DisplayRefreshRate());
}

void SdlGameLoop::PaceFrame() {
    const Screen& screen = _world.Service<Screen>();
    const double now = Seconds(SDL_GetPerformanceCounter());
    const double wait = _pacer.AfterPresent(now, screen.CurrentRefreshRate().Value(), screen.TargetFrameRate(),
                                            _window.HasVsync());
    if (wait <= 0) return;
    // A sleep that ends a little late costs the next frame's wait, not the rate: the pacer keeps its rhythm.
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// The held time never reaches the game.
void SdlGameLoop::HoldTime() {
    // Moving the start of the interval forward drops the time before it: after 30 seconds held,
    // the next step covers only what has passed since the latest call.
    _previous = SDL_GetPerformanceCounter();
    _pacer.Restart();
}

void SdlGameLoop::Run() {
    _pacesFrames = true;
    Begin();
    for (;;) {
        const FrameResult result = RunFrame();
        if (result == FrameResult::Stopped) break;
        if (result == FrameResult::Held) {
            SDL_Event event;
            // The wait takes the event off the queue, so it must be handled here; RunFrame's
            // polling will not see it again.
            if (SDL_WaitEventTimeout(&event, HeldWaitInMs)) Handle(event);
            // RunFrame has already done this once, but up to 100 ms of waiting have passed since.
            HoldTime();
        }
    }
    End();
}

void SdlGameLoop::Begin() {
    _world.SetInputBackend(&_input);
    _renderer.Attach(_world);
    // The settings screen and F11 choose full screen through the world; the window follows.
    _fullscreen =
        _world.Service<WindowSettings>().ObserveFullscreen().Subscribe([this](bool on) { _window.SetFullscreen(on); });
    SyncScreen();
    _previous = SDL_GetPerformanceCounter();
}

SdlGameLoop::FrameResult SdlGameLoop::RunFrame() {
    if (!_running || _world.Service<Application>().IsQuitting()) return FrameResult::Stopped;
    Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    if (!_running) return FrameResult::Stopped;

    if (_minimised || _unfocused || _inBackground) {
        // Unfocused but still visible: the world is drawn as it stands, without a step, and only
        // when an event asked for it.
        if (_needsRedraw && !_minimised && !_inBackground) {
            SyncScreen();
            _renderer.Draw(_world);
            _window.Present();
            _needsRedraw = false;
        }
        HoldTime();
        return FrameResult::Held;
    }
    _needsRedraw = false;

    SyncScreen();
    Uint64 stepStart = SDL_GetPerformanceCounter();
    if (onFrameInterval) onFrameInterval(Seconds(stepStart - _previous));
    if (stepWorld) stepWorld(Seconds(stepStart - _previous));
    else {
        // Steps on the frame period's grid, which a replay keeps in a symbol each; the rest is carried.
        _world.GetClock().SetNominalStep(_world.Service<Screen>().FramePeriod());
        _world.Step(StepGrid(_world.GetClock().NominalStep()).Round(Seconds(stepStart - _previous), _stepCarry));
    }
    // Counted from before the step, so the time spent stepping, presenting and sleeping belongs to
    // the next interval. With 5 ms of work and 11 ms of waiting, the next step gets about 16 ms.
    _previous = stepStart;
    const Uint64 worked = SDL_GetPerformanceCounter();
    _window.Present();
    const Uint64 presented = SDL_GetPerformanceCounter();
    if (_pacesFrames) PaceFrame();
    if (onFrameTimed) {
        const Uint64 paced = SDL_GetPerformanceCounter();
        // The first three add up to the fourth: 6 ms of work, 2 ms presenting and 8 ms asleep make
        // a whole of 16 ms. Where the host paces the frames, the third is close to zero.
        onFrameTimed({Seconds(worked - frameStart), Seconds(presented - worked), Seconds(paced - presented),
                      Seconds(paced - frameStart)});
    }
    return FrameResult::Ran;
}

void SdlGameLoop::End() {
    // Ends the callback that holds a pointer to this loop before the rest is taken down.
    _fullscreen.Dispose();
    // The next start opens the window here again.
    WindowSettings::StorePlacement(_window.WindowedPlacement());
    _renderer.Detach();
    _world.SetInputBackend(nullptr);
}

}  // namespace engine::sdl
