#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/RefreshRate.h"
#include "engine/Vector.h"
#include "engine/WindowSettings.h"

namespace engine::sdl {

// The game's window with its renderer: portrait, resizable, drawn at the
// display's full pixel density, synchronised with the display when it can be.
// It opens where it was last closed while that place is still on a display.
class SdlWindow {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    using Placement = WindowSettings::Placement;

    // Without a placement (or with one no display shows), portrait in the middle of the first display.
    SdlWindow(const std::string& title, std::optional<Placement> placement = std::nullopt, bool fullscreen = false);

    SDL_Window* Window() const { return _window.get(); }
    SDL_Renderer* Renderer() const { return _renderer.get(); }

    // The drawable size in pixels (larger than the window's size on high-density displays).
    Vec2 PixelSize() const;
    // Window points to drawable pixels.
    float PixelsPerPoint() const;
    RefreshRate DisplayRefreshRate() const;
    bool HasVsync() const { return _vsync; }

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    // Where the window stands and its size while it is not full screen; it keeps the
    // last such placement while it fills the screen.
    Placement WindowedPlacement() const { return _windowed; }
    // Told each change of the window's place or size.
    void NotePlacement();
    // Told when the window manager has placed the new window: one that put its frame where the
    // client area was asked for (the client a title bar lower) is moved back, once.
    void KeepAskedPlace();
    void Present() { SDL_RenderPresent(_renderer.get()); }

private:
    Placement _windowed;
    // The client area's place asked for at the start, until the window manager has placed it.
    std::optional<Placement> _asked;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer{nullptr, SDL_DestroyRenderer};
    bool _vsync = false;
};

}  // namespace engine::sdl
