#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/RefreshRate.h"
#include "engine/Vector.h"

namespace engine::sdl {

// The game's window with its renderer: portrait, resizable, drawn at the
// display's full pixel density, synchronised with the display when it can be.
class SdlWindow {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    SdlWindow(const std::string& title, int width = DefaultWidth, int height = DefaultHeight);

    SDL_Window* Window() const { return _window.get(); }
    SDL_Renderer* Renderer() const { return _renderer.get(); }

    // The drawable size in pixels (larger than the window's size on high-density displays).
    Vec2 PixelSize() const;
    // Window points to drawable pixels.
    float PixelsPerPoint() const;
    RefreshRate DisplayRefreshRate() const;
    bool HasVsync() const { return _vsync; }

    void ToggleFullscreen();
    void Present() { SDL_RenderPresent(_renderer.get()); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer{nullptr, SDL_DestroyRenderer};
    bool _vsync = false;
};

}  // namespace engine::sdl
