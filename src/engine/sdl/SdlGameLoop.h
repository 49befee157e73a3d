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
// World::Step per frame with the real time since the previous one, paced by
// vsync and the screen's target frame rate, or by the loop itself where vsync does not wait (FramePacer). While the window is minimised,
// unfocused or the app is in the background, game time is held: no frame runs,
// and the frame after the return is an ordinary short one.
class SdlGameLoop {
public:
    SdlGameLoop(World& world, SdlWindow& window, SdlInput& input, RenderBackend& renderer);

    // Called after each frame with the seconds of processor time it took
    // (input, the world's step and its drawing; not the wait for the display).
    std::function<void(double seconds)> onFrameTimed;
    // Each frame's real time since the one before, as the world is stepped with it (held time left out).
    std::function<void(double seconds)> onFrameInterval;

    void Run();

    // Run() in parts, for a host that calls each frame itself (a browser's animation frames):
    // Begin() once, RunFrame() per frame until it answers Stopped, then End(). A host that
    // calls RunFrame() paces the frames itself; Held means nothing ran and the host may idle.
    enum class FrameResult { Ran, Held, Stopped };
    void Begin();
    FrameResult RunFrame();
    void End();

private:
    void Handle(const SDL_Event& event);
    void SyncScreen();
    void PaceFrame();
    void HoldTime();

    World& _world;
    SdlWindow& _window;
    SdlInput& _input;
    RenderBackend& _renderer;
    FramePacer _pacer;
    rx::Subscription _fullscreen;
    Uint64 _previous = 0;
    bool _running = true;
    bool _minimised = false;
    bool _unfocused = false;
    bool _inBackground = false;
    bool _needsRedraw = false;
};

}  // namespace engine::sdl
