/*
 * Start() keeps the loop, its owner and the stop callback in one static record, because the frames
 * run after the call has returned. RunFrame() then runs once per animation frame until the loop
 * reports Stopped, and ends things in a fixed order: no more callbacks, End(), the stop callback,
 * and the release of the owner. Page events come in another way, pushed on SDL's queue as app or
 * key events.
 */
#include "engine/sdl/web/BrowserFrameDriver.h"

#include <utility>

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/sdl/SdlGameLoop.h"

namespace engine::sdl {

namespace {

struct Running {
    SdlGameLoop* loop = nullptr;
    std::shared_ptr<void> owner;
    std::function<void()> stopped;
};

Running& TheRunning() {
    static Running running;
    return running;
}

void RunFrame(void*) {
    Running& running = TheRunning();
    if (!running.loop || running.loop->RunFrame() != SdlGameLoop::FrameResult::Stopped) return;
    emscripten_cancel_main_loop();
    running.loop->End();
    running.loop = nullptr;
    if (running.stopped) running.stopped();
    // The owner is let go last, since what the loop works on must still be there for End() and the
    // callback.
    running = {};
}

void PushAppEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* change, void*) {
    PushAppEvent(change->hidden ? SDL_APP_DIDENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND);
    return EM_FALSE;
}

void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

}  // namespace

void BrowserFrameDriver::Start(SdlGameLoop& loop, std::shared_ptr<void> owner, std::function<void()> stopped) {
    TheRunning() = {&loop, std::move(owner), std::move(stopped)};
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
    loop.Begin();
    // 0 frames per second: the browser's own animation frames set the pace.
    emscripten_set_main_loop_arg(RunFrame, nullptr, 0, EM_FALSE);
}

}  // namespace engine::sdl

// The page's history handler calls this when the phone's back gesture leaves the game's page state.
extern "C" EMSCRIPTEN_KEEPALIVE void ringbound_back() {
    // Both halves are pushed, so the key is not left held down.
    engine::sdl::PushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    engine::sdl::PushKey(SDL_KEYUP, SDLK_AC_BACK);
}
