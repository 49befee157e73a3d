/*
 * Keeps one texture per sprite name, together with the scale it was rasterised at. Get answers
 * from that cache while the scale is close enough and otherwise has Rasterise load the SVG again.
 * Names that failed are remembered and not tried again.
 */
#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SpriteCatalog.h"

namespace engine::sdl {

namespace {

// Re-rasterising is slow; a quarter off in either direction still looks sharp enough.
constexpr float RasterTolerance = 1.25f;
// Beyond this a sprite would need a texture larger than renderers accept.
constexpr int MaxTextureSide = 4096;

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const SpriteCatalog& catalog)
    : _renderer(renderer), _catalog(catalog) {}

SpriteTextures::~SpriteTextures() = default;

SDL_Texture* SpriteTextures::Get(std::string_view sprite, float pixelsPerUnit) {
    auto found = _rasters.find(sprite);
    if (found != _rasters.end()) {
        // A raster made at 100 pixels per unit serves requests from 80 to 125; at 130 the ratio is
        // 1.3 and it is made anew.
        float ratio = pixelsPerUnit / found->second.pixelsPerUnit;
        if (ratio <= RasterTolerance && ratio >= 1 / RasterTolerance) return found->second.texture.get();
    }
    if (_failed.count(sprite)) return nullptr;
    return Rasterise(sprite, pixelsPerUnit);
}

SDL_Texture* SpriteTextures::Rasterise(std::string_view sprite, float pixelsPerUnit) {
    auto fail = [&](const std::string& why) -> SDL_Texture* {
        Log::Error("sprite \"" + std::string(sprite) + "\": " + why);
        _failed.emplace(sprite);
        return nullptr;
    };
    const SpriteInfo* info = _catalog.Find(sprite);
    if (!info) return fail("not in the manifest");

    // Rounded up and at least one pixel: 1.5 units at 101 pixels per unit is 151.5, so 152.
    int width = std::clamp(static_cast<int>(std::ceil(info->size.x * pixelsPerUnit)), 1, MaxTextureSide);
    int height = std::clamp(static_cast<int>(std::ceil(info->size.y * pixelsPerUnit)), 1, MaxTextureSide);
    SDL_RWops* file = SDL_RWFromFile(info->file.string().c_str(), "rb");
    if (!file) return fail(SDL_GetError());
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, height);
    SDL_RWclose(file);
    if (!surface) return fail(IMG_GetError());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return fail(SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    // Replacing the raster destroys the sprite's previous texture, so a pointer from an earlier
    // Get must not be kept across a change of scale.
    Raster& raster = _rasters[std::string(sprite)];
    raster.texture = {texture, SDL_DestroyTexture};
    raster.pixelsPerUnit = pixelsPerUnit;
    return texture;
}

}  // namespace engine::sdl
