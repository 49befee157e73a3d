/*
 * Stacks an SDL software renderer on a surface in memory and an SdlRenderer on that, then reads
 * the drawn image back as single pixels or a PNG. Each layer uses the one below, so they are made
 * in this order and destroyed in reverse.
 */
#include "engine/sdl/SdlOffscreen.h"

#include <SDL_image.h>

#include "engine/sdl/SdlError.h"

namespace engine::sdl {

SdlOffscreen::SdlOffscreen(int width, int height, const SpriteCatalog& catalog, std::filesystem::path fontFile,
                           std::filesystem::path boldFontFile, SpriteAtlas::Pictures pictures) {
    _surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!_surface) throw SdlError("SDL_CreateRGBSurfaceWithFormat");
    _sdlRenderer.reset(SDL_CreateSoftwareRenderer(_surface.get()));
    if (!_sdlRenderer) throw SdlError("SDL_CreateSoftwareRenderer");
    SDL_SetRenderDrawBlendMode(_sdlRenderer.get(), SDL_BLENDMODE_BLEND);
    _renderer = std::make_unique<SdlRenderer>(_sdlRenderer.get(), catalog, std::move(fontFile),
                                              std::move(boldFontFile), pictures);
}

SDL_Color SdlOffscreen::PixelAt(int x, int y) const {
    // Rows lie `pitch` bytes apart, which may be more than four times the width, so the row is
    // found in bytes before x counts whole pixels. Both coordinates must lie inside the image.
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color color;
    SDL_GetRGBA(pixel, _surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

void SdlOffscreen::SavePng(const std::filesystem::path& file) const {
    // The file is closed here, so a write that fails only when the last bytes leave (a full disk) is seen too.
    SDL_RWops* out = SDL_RWFromFile(file.string().c_str(), "wb");
    if (!out) throw SdlError("cannot create " + file.string());
    bool saved = IMG_SavePNG_RW(_surface.get(), out, 0) == 0;
    // Closing comes first in the condition so that the file is closed even when saving failed.
    if (SDL_RWclose(out) != 0 || !saved) throw SdlError("cannot write " + file.string());
}

}  // namespace engine::sdl
