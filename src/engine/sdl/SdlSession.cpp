#include "engine/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

#include "engine/sdl/SdlError.h"

namespace engine::sdl {

namespace {

// With no display SDL falls back to its offscreen or dummy driver, where a window is never
// seen; only a player who asks for one of those by name gets it.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_GetNumVideoDisplays() < 1) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

}  // namespace

SdlSession::SdlSession(Mode mode) {
    // Sprites are rasterised near their drawn size; linear filtering hides the rest.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A touch screen reports fingers; the mouse copies SDL would make of them are not wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Full pixel density on Windows as well (elsewhere the window's high-density flag does it).
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // Game controllers already plugged in are announced as added once the loop polls.
    Uint32 subsystems = mode == Mode::Window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER : 0;
    if (SDL_Init(subsystems) != 0) throw SdlError("SDL_Init");
    if (mode == Mode::Window && !HasDisplay()) {
        SDL_Quit();
        throw std::runtime_error(
            "there is no display to open the window on (no X11 or Wayland display is set); "
            "the game runs without one as `ringbound sim` (a headless run) or `ringbound shot` (a picture)");
    }
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) {
        IMG_Quit();
        SDL_Quit();
        throw SdlError("TTF_Init");
    }
}

SdlSession::~SdlSession() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace engine::sdl
