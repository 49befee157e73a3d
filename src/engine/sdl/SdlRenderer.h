#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Rect.h"
#include "engine/RenderBackend.h"
#include "engine/sdl/SpriteAtlas.h"
#include "engine/sdl/TextAtlas.h"

namespace engine::sdl {

// Draws frames with an SDL_Renderer (a window's or a software one): sprites and
// texts as textured quads from atlas pages, batched into one SDL_RenderGeometry
// call per run of quads that share a page, so a frame takes a few calls; the
// interface's pictures (triangles, for radial fills) and texts (laid out in
// their boxes by the font's measures) come last.
// Presenting is left to the owner of the renderer, so the time spent waiting
// for the display is not counted as drawing.
class SdlRenderer : public RenderBackend {
public:
    // Interface texts asked to be bold use `boldFontFile`, the plain font when there is none.
    // Pictures come in the background for a window's renderer and when asked for an image's,
    // unless `pictures` says otherwise.
    SdlRenderer(SDL_Renderer* renderer, const SpriteCatalog& catalog, std::filesystem::path fontFile,
                std::filesystem::path boldFontFile = {}, std::optional<SpriteAtlas::Pictures> pictures = {});

    void Present(const DrawList& frame) override;

    // One line of an interface text as it is set: its letters, their size in pixels, and the
    // rectangle of their body (as wide as the font sets them, as tall as their size) in screen
    // pixels from the bottom-left.
    struct SetLine {
        std::string text;
        int pixelSize = 0;
        Rect body;
    };
    // Where the text's lines are set in its box: what is drawn of it and what its layout is checked by.
    std::vector<SetLine> SetText(const UiDrawItem& item);

private:
    void AddSprites(const std::vector<SpriteQuad>& sprites);
    void AddTexts(const std::vector<TextLabel>& texts);
    void AddQuad(const AtlasRegion& region, const std::array<Vec2, 4>& corners, Color color);
    // The quad's silhouette in its outline colour, shifted its outline width in eight directions.
    void AddOutline(const AtlasRegion& region, const SpriteQuad& quad);
    // The quad once more, its light added to what it covers.
    void AddGlow(const AtlasRegion& region, const SpriteQuad& quad);
    void AddInterface(const UiDrawItems& items);
    void AddTriangles(const AtlasRegion& region, const std::vector<UiVertex>& triangles, Color color);
    void AddInterfaceText(const UiDrawItem& item);
    // Hands each line of the text, as its layout sets it, to `take` with the font, its size in
    // pixels, the line's spacing and the bottom of that spacing.
    template <class Take>
    void SetLines(const UiDrawItem& item, Take&& take);
    void Flush();

    SDL_Renderer* _renderer;
    FrameBudget _budget;  // for new pictures and texts, in a window; none for an image
    SpriteAtlas _sprites;
    // The interface's sprites, at the interface's own scale.
    SpriteAtlas _interfaceSprites;
    TextAtlas _texts;
    TextAtlas _boldTexts;
    float _screenHeight = 0;
    Vec2 _screenSize;
    SDL_Texture* _batchPage = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine::sdl
