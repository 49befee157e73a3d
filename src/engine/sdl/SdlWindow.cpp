#include "engine/sdl/SdlWindow.h"

#include <algorithm>

#include "engine/sdl/SdlError.h"

namespace engine::sdl {

namespace {

// Scales the requested size, keeping its portrait shape, to most of the display's usable height.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    float fit = std::min(usable.w * 0.95f / width, usable.h * 0.85f / height);
    width = static_cast<int>(width * fit);
    height = static_cast<int>(height * fit);
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    FitToDisplay(width, height);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) throw SdlError("SDL_CreateWindow");
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!_renderer) _renderer.reset(SDL_CreateRenderer(_window.get(), -1, 0));
    if (!_renderer) throw SdlError("SDL_CreateRenderer");
    SDL_RendererInfo info;
    _vsync = SDL_GetRendererInfo(_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

Vec2 SdlWindow::PixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float SdlWindow::PixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window.get(), &w, &h);
    return w > 0 ? PixelSize().x / w : 1.0f;
}

RefreshRate SdlWindow::DisplayRefreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(_window.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return {};
    return {static_cast<std::uint32_t>(mode.refresh_rate), 1};
}

void SdlWindow::ToggleFullscreen() {
    bool fullscreen = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(_window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine::sdl
