#pragma once

#include <filesystem>
#include <vector>

#include <SDL.h>

#include "engine/RenderBackend.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextTextures.h"

namespace engine::sdl {

// Draws frames with an SDL_Renderer (a window's or a software one): sprites as
// textured quads, batched into one SDL_RenderGeometry call per run of quads
// that share a texture, then the texts. Presenting is left to the owner of the
// renderer, so the time spent waiting for the display is not counted as drawing.
class SdlRenderer : public RenderBackend {
public:
    SdlRenderer(SDL_Renderer* renderer, const SpriteCatalog& catalog, std::filesystem::path fontFile);

protected:
    void Present(const DrawList& frame) override;

private:
    void AddQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, Color color, float screenHeight);
    void Flush();

    SDL_Renderer* _renderer;
    SpriteTextures _sprites;
    TextTextures _texts;
    SDL_Texture* _batchTexture = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine::sdl
