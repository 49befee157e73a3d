#pragma once

#include <functional>

#include <SDL.h>

#include "engine/FramePacer.h"
#include "rx/Subscription.h"

namespace engine {
class RenderBackend;
class World;
}  // namespace engine

namespace engine::sdl {

class SdlInput;
class SdlWindow;

// Runs the world in real time in a window until the window is closed or the
// game asks the Application to quit: one
// World::Step per frame with the real time since the previous one (rounded to a StepGrid), paced by
// vsync and the screen's target frame rate, or by the loop itself where vsync does not wait (FramePacer). While the window is minimised,
// unfocused or the app is in the background, game time is held: no frame runs,
// and the frame after the return is an ordinary short one.
class SdlGameLoop {
public:
    SdlGameLoop(World& world, SdlWindow& window, SdlInput& input, RenderBackend& renderer);

    // The seconds of one frame, by where they went.
    struct FrameTimes {
        double work = 0;     // events, input, the world's step and its drawing
        double present = 0;  // handing the picture to the display (a vsync that waits waits here)
        double wait = 0;     // the loop's own sleep until the next frame is due
        double whole = 0;    // from the frame's start to the next's
    };
    // Called after each frame's pacing wait.
    std::function<void(const FrameTimes&)> onFrameTimed;
    // Each frame's real time since the one before, as the world is stepped with it (held time left out).
    std::function<void(double seconds)> onFrameInterval;
    // Steps the world with each frame's real time since the one before, and draws anything on top
    // of it before the picture is presented; empty, one World::Step. (A replay steps its own frames.)
    std::function<void(double seconds)> stepWorld;

    void Run();

    // Run() in parts, for a host that calls each frame itself and paces the frames (a browser's
    // animation frames): Begin() once, RunFrame() per frame until it answers Stopped, then End().
    // Held means nothing ran; the host may idle until the next frame.
    enum class FrameResult { Ran, Held, Stopped };
    void Begin();
    FrameResult RunFrame();
    void End();

private:
    void Handle(const SDL_Event& event);
    void SyncScreen();
    // Sleeps until the next frame is due.
    void PaceFrame();
    void HoldTime();

    World& _world;
    SdlWindow& _window;
    SdlInput& _input;
    RenderBackend& _renderer;
    FramePacer _pacer;
    bool _pacesFrames = false;  // Run() paces; a host that calls RunFrame() does
    rx::Subscription _fullscreen;
    Uint64 _previous = 0;
    double _stepCarry = 0;  // real seconds the world's steps still owe
    bool _running = true;
    bool _minimised = false;
    bool _unfocused = false;
    bool _inBackground = false;
    bool _needsRedraw = false;
};

}  // namespace engine::sdl
