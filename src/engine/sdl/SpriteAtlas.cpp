#include "engine/sdl/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Log.h"
#include "engine/SpriteCatalog.h"
#include "engine/sdl/SvgRaster.h"

namespace engine::sdl {

namespace {

// Re-rasterising is slow; a quarter off in either direction still looks sharp enough.
constexpr float RasterTolerance = 1.25f;
// Beyond this a sprite would need a texture larger than renderers accept.
constexpr int MaxTextureSide = 4096;
// Small enough that a page part filled wastes little memory; larger sprites get pages of their own.
constexpr int PageSide = 1024;

int PageSideFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
        return std::min({PageSide, info.max_texture_width, info.max_texture_height});
    return PageSide;
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, const SpriteCatalog& catalog)
    : _renderer(renderer), _catalog(catalog), _pages(renderer, PageSideFor(renderer)) {}

void SpriteAtlas::BeginFrame(float pixelsPerUnit) {
    // Without a camera (an interface alone) the pictures keep their scale, or take their files' own.
    if (pixelsPerUnit <= 0) pixelsPerUnit = _pixelsPerUnit > 0 ? _pixelsPerUnit : SpriteCatalog::PixelsPerUnit;
    const float ratio = _pixelsPerUnit > 0 ? pixelsPerUnit / _pixelsPerUnit : 0;
    if (ratio <= RasterTolerance && ratio >= 1 / RasterTolerance) return;
    // Every picture at the new scale; failures stay reported.
    _pages.Clear();
    for (Entry& entry : _entries) entry.region.reset();
    _pixelsPerUnit = pixelsPerUnit;
}

const AtlasRegion* SpriteAtlas::Get(const SpriteInfo& sprite) {
    if (sprite.index >= _catalog.Count() || _pixelsPerUnit <= 0) return nullptr;
    if (_entries.size() < _catalog.Count()) _entries.resize(_catalog.Count());
    Entry& entry = _entries[sprite.index];
    if (!entry.region && !entry.failed) Rasterise(sprite, entry);
    return entry.region ? &*entry.region : nullptr;
}

void SpriteAtlas::Rasterise(const SpriteInfo& sprite, Entry& entry) {
    auto fail = [&](const std::string& why) {
        Log::Error("sprite \"" + sprite.name + "\": " + why);
        entry.failed = true;
    };
    int width = std::clamp(static_cast<int>(std::ceil(sprite.size.x * _pixelsPerUnit)), 1, MaxTextureSide);
    int height = std::clamp(static_cast<int>(std::ceil(sprite.size.y * _pixelsPerUnit)), 1, MaxTextureSide);
    std::ifstream file(sprite.file, std::ios::binary);
    if (!file) return fail("cannot read " + sprite.file.string());
    const std::string svg{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    SvgRaster::Surface surface = SvgRaster::Rasterise(svg, width, height);
    if (!surface) return fail(IMG_GetError());
    entry.region = _pages.Add(*surface);
    if (!entry.region) fail(SDL_GetError());
}

}  // namespace engine::sdl
