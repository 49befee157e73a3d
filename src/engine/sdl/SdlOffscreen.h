#pragma once

#include <filesystem>
#include <memory>

#include <SDL.h>

#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {

// A software renderer drawing into an image in memory instead of a window, for
// screenshots and tests; needs no display. Its pictures are rasterised in the frame that first
// shows them, unless `pictures` asks for a window's way.
class SdlOffscreen {
public:
    SdlOffscreen(int width, int height, const SpriteCatalog& catalog, std::filesystem::path fontFile,
                 std::filesystem::path boldFontFile = {},
                 SpriteAtlas::Pictures pictures = SpriteAtlas::Pictures::WhenAsked);

    SdlRenderer& Renderer() { return *_renderer; }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }

    // The pixel at column x and row y counted from the top, as drawn so far.
    SDL_Color PixelAt(int x, int y) const;
    // Throws SdlError when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> _surface{nullptr, SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _sdlRenderer{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<SdlRenderer> _renderer;
};

}  // namespace engine::sdl
