#pragma once

#include <optional>
#include <vector>

#include "engine/sdl/AtlasPages.h"

struct SDL_Renderer;

namespace engine {
class SpriteCatalog;
struct SpriteInfo;
}  // namespace engine

namespace engine::sdl {

// The sprites of the manifest rasterised from their SVG files at the pixels per
// unit the screen shows them at, packed into atlas pages as they are first
// drawn; all of them again when that scale changes by more than a quarter (a
// resized window, another camera size).
class SpriteAtlas {
public:
    SpriteAtlas(SDL_Renderer* renderer, const SpriteCatalog& catalog);

    // The scale of the frame about to be drawn; a scale too far from the last one
    // starts the pages afresh, before any region of this frame is handed out.
    void BeginFrame(float pixelsPerUnit);
    // Null when the sprite is not this catalog's or its file cannot be rasterised (reported once).
    const AtlasRegion* Get(const SpriteInfo& sprite);
    // A white spot for quads in a flat colour.
    std::optional<AtlasRegion> White() { return _pages.White(); }

private:
    struct Entry {
        std::optional<AtlasRegion> region;
        bool failed = false;
    };

    void Rasterise(const SpriteInfo& sprite, Entry& entry);

    SDL_Renderer* _renderer;
    const SpriteCatalog& _catalog;
    AtlasPages _pages;
    float _pixelsPerUnit = 0;
    std::vector<Entry> _entries;  // by the sprite's index in the catalog
};

}  // namespace engine::sdl
