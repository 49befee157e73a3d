#include "engine/sdl/SdlWindow.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/sdl/SdlError.h"

namespace engine::sdl {

namespace {

// Scales the requested size, keeping its portrait shape, to most of the display's usable height.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    // The smaller ratio wins so both sides fit: 540 by 960 on a usable 1920 by 1040 gives
    // min(3.38, 0.92), so about 497 by 884.
    float fit = std::min(usable.w * 0.95f / width, usable.h * 0.85f / height);
    width = static_cast<int>(width * fit);
    height = static_cast<int>(height * fit);
}

std::vector<WindowSettings::Placement> UsableDisplays() {
    std::vector<WindowSettings::Placement> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0) displays.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    return displays;
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, std::optional<Placement> placement, bool fullscreen) {
    if (placement) placement = WindowSettings::FitOnto(*placement, UsableDisplays());
    int width = DefaultWidth, height = DefaultHeight;
    if (placement) {
        width = placement->width;
        height = placement->height;
    } else {
        FitToDisplay(width, height);
    }
    // A place that no display shows opens centred on the primary display.
    int x = placement ? placement->x : static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(0));
    int y = placement ? placement->y : static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(0));
    _window.reset(SDL_CreateWindow(title.c_str(), x, y, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) throw SdlError("SDL_CreateWindow");
    // What is stored is the client area's place. A window manager may put its frame there
    // instead, the client a title bar lower, and the window would creep down at every start;
    // once it has placed the window, the client area is moved back where it was.
    if (placement) _asked = Placement{x, y, width, height};
    NotePlacement();
    if (fullscreen) SetFullscreen(true);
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

bool SdlWindow::IsFullscreen() const {
    // The desktop flag contains the plain full screen bit, so the whole mask is compared; a
    // non-zero test would also accept exclusive full screen.
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (fullscreen == IsFullscreen()) return;
    SDL_SetWindowFullscreen(_window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::KeepAskedPlace() {
    if (!_asked) return;
    int shownX = 0, shownY = 0;
    SDL_GetWindowPosition(_window.get(), &shownX, &shownY);
    const Placement asked = *std::exchange(_asked, std::nullopt);
    if (shownX != asked.x || shownY != asked.y) SDL_SetWindowPosition(_window.get(), asked.x, asked.y);
}

void SdlWindow::NotePlacement() {
    // Full screen and maximised sizes are the display's, not the window's own.
    if (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    Placement now;
    SDL_GetWindowPosition(_window.get(), &now.x, &now.y);
    SDL_GetWindowSize(_window.get(), &now.width, &now.height);
    // Leaving full screen, the window may still report the display's whole size for a moment
    // after its flag is gone; that is not a size the player gave it.
    SDL_Rect bounds;
    int display = SDL_GetWindowDisplayIndex(_window.get());
    if (display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0 && now.width >= bounds.w && now.height >= bounds.h)
        return;
    _windowed = now;
}

}  // namespace engine::sdl
