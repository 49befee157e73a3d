#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class SpriteCatalog;
}

namespace engine::sdl {

// The sprites of the manifest as textures, rasterised from their SVG files at
// the pixels per unit the screen shows them at, and again when that changes
// by more than a quarter (a resized window, another camera size).
class SpriteTextures {
public:
    SpriteTextures(SDL_Renderer* renderer, const SpriteCatalog& catalog);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Null when the sprite is unknown or its file cannot be rasterised (reported once).
    SDL_Texture* Get(std::string_view sprite, float pixelsPerUnit);

private:
    struct Raster {
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, nullptr};
        float pixelsPerUnit = 0;
    };

    SDL_Texture* Rasterise(std::string_view sprite, float pixelsPerUnit);

    SDL_Renderer* _renderer;
    const SpriteCatalog& _catalog;
    std::map<std::string, Raster, std::less<>> _rasters;
    std::set<std::string, std::less<>> _failed;
};

}  // namespace engine::sdl
