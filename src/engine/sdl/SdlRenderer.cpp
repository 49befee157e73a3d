#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// Texture coordinates of the image's bottom-left, bottom-right, top-right and top-left corners.
constexpr SDL_FPoint CornerUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const SpriteCatalog& catalog, std::filesystem::path fontFile)
    : RenderBackend(catalog), _renderer(renderer), _sprites(renderer, catalog), _texts(renderer, std::move(fontFile)) {}

void SdlRenderer::AddQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, Color color, float screenHeight) {
    if (texture != _batchTexture) Flush();
    _batchTexture = texture;
    int first = static_cast<int>(_vertices.size());
    SDL_Color tint = ToSdl(color);
    for (int i = 0; i < 4; ++i)
        // SDL counts rows from the top.
        _vertices.push_back({{corners[i].x, screenHeight - corners[i].y}, tint, CornerUv[i]});
    // Split along the top-left to bottom-right diagonal: the software renderer recognises this
    // pair as a rectangle and copies it whole; its triangle filler overflows on large sprites.
    for (int offset : {0, 1, 3, 1, 2, 3}) _indices.push_back(first + offset);
}

void SdlRenderer::Flush() {
    if (!_indices.empty())
        SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
    _vertices.clear();
    _indices.clear();
    _batchTexture = nullptr;
}

void SdlRenderer::Present(const DrawList& frame) {
    SDL_Color background = ToSdl(frame.background);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(_renderer);

    float height = frame.screenSize.y;
    for (const SpriteQuad& quad : frame.sprites)
        if (SDL_Texture* texture = _sprites.Get(quad.sprite, frame.pixelsPerUnit))
            AddQuad(texture, quad.corners, quad.color, height);

    for (const TextLabel& label : frame.texts) {
        auto line = _texts.Get(label.text, std::max(1, static_cast<int>(std::lround(label.pixelSize))));
        if (!line.texture) continue;
        Vec2 size{static_cast<float>(line.width), static_cast<float>(line.height)};
        Vec2 bottomLeft{label.position.x - label.pivot.x * size.x, label.position.y - label.pivot.y * size.y};
        // Whole pixels keep the glyphs crisp.
        bottomLeft = {std::round(bottomLeft.x), std::round(bottomLeft.y)};
        AddQuad(line.texture, {bottomLeft, bottomLeft + Vec2{size.x, 0}, bottomLeft + size, bottomLeft + Vec2{0, size.y}},
                label.color, height);
    }
    Flush();
    SDL_RenderFlush(_renderer);
    _texts.EndFrame();
}

}  // namespace engine::sdl
