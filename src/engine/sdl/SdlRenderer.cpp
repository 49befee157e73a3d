/*
 * Turns a DrawList into SDL_RenderGeometry calls. Present clears the target, then sends sprites,
 * texts, overlay layers and finally the interface through AddQuad and AddTriangles, which append
 * to one shared batch. A batch holds a single atlas page, and a change of page flushes it first,
 * so things are drawn in the order they were added. The atlases may have no region to give for a
 * picture or text, and that item is then left out of the frame. Positions are y up until a vertex
 * is stored, where _screenHeight flips them.
 */
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/SpriteCatalog.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiClip.h"

namespace engine::sdl {

namespace {

// Clamping first keeps a channel of 1.2 from wrapping round to a dark byte; 0.5 gives 127.5, which
// rounds to 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// The part of a quad's picture inside the screen; all of it for a turned or mirrored quad. Corners
// go bottom-left, bottom-right, top-right, top-left, y up.
PicturePart ShownPart(const std::array<Vec2, 4>& corners, Vec2 screen) {
    const Vec2 bottomLeft = corners[0], bottomRight = corners[1], topLeft = corners[3];
    if (bottomLeft.y != bottomRight.y || bottomLeft.x != topLeft.x || bottomRight.x <= bottomLeft.x ||
        topLeft.y <= bottomLeft.y)
        return {};
    const double width = bottomRight.x - bottomLeft.x, height = topLeft.y - bottomLeft.y;
    auto share = [](double value) { return std::clamp(value, 0.0, 1.0); };
    // Shares are counted from the picture's left and top edges. A quad from x = -50 to 150 on a
    // screen 100 wide has width 200, so left is 50 / 200 = 0.25 and right is 150 / 200 = 0.75. A
    // quad wholly off one side clamps to an empty part.
    return {share(-bottomLeft.x / width), share((topLeft.y - screen.y) / height), share((screen.x - bottomLeft.x) / width),
            share(topLeft.y / height)};
}

// The corners of that part of the quad.
std::array<Vec2, 4> CornersOf(const std::array<Vec2, 4>& corners, const PicturePart& part) {
    // Both edges start at the top-left corner, matching the way the part's shares are counted.
    const Vec2 across = corners[2] - corners[3], down = corners[0] - corners[3];
    auto at = [&](double u, double v) {
        return corners[3] + across * static_cast<float>(u) + down * static_cast<float>(v);
    };
    return {at(part.left, part.bottom), at(part.right, part.bottom), at(part.right, part.top), at(part.left, part.top)};
}

// What a window's frame spends on new pictures and texts, beyond the first step of each.
constexpr double NewWorkInMs = 5;

// A window keeps its frames coming while pictures are drawn; an image is wanted whole.
SpriteAtlas::Pictures PicturesFor(SDL_Renderer* renderer, std::optional<SpriteAtlas::Pictures> asked) {
    // SDL gives no window for a software renderer made on a surface, which is how an image is
    // recognised.
    if (asked) return *asked;
    return SDL_RenderGetWindow(renderer) ? SpriteAtlas::Pictures::InBackground : SpriteAtlas::Pictures::WhenAsked;
}

}  // namespace

// The atlases are handed the address of _budget, so it has to be declared before them; all four
// draw on the same allowance. `fontFile` is not moved into _texts because _boldTexts may still
// need it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const SpriteCatalog& catalog, std::filesystem::path fontFile,
                         std::filesystem::path boldFontFile, std::optional<SpriteAtlas::Pictures> pictures)
    : RenderBackend(catalog),
      _renderer(renderer),
      _budget(PicturesFor(renderer, pictures) == SpriteAtlas::Pictures::InBackground ? FrameBudget(NewWorkInMs)
                                                                                      : FrameBudget()),
      _sprites(renderer, catalog, PicturesFor(renderer, pictures), &_budget),
      _interfaceSprites(renderer, catalog, PicturesFor(renderer, pictures), &_budget),
      _texts(renderer, fontFile, &_budget),
      _boldTexts(renderer, boldFontFile.empty() ? fontFile : std::move(boldFontFile), &_budget) {}

void SdlRenderer::AddQuad(const AtlasRegion& region, const std::array<Vec2, 4>& corners, Color color) {
    if (region.page != _batchPage) Flush();
    _batchPage = region.page;
    // Indices count from the start of the batch, so the third quad begins at 8 and uses 8, 9, 11
    // and 9, 10, 11.
    const int first = static_cast<int>(_vertices.size());
    const SDL_Color tint = ToSdl(color);
    // The image's bottom-left, bottom-right, top-right and top-left corners; SDL counts rows from the top.
    const SDL_FPoint uv[4] = {
        {region.left, region.bottom}, {region.right, region.bottom}, {region.right, region.top}, {region.left, region.top}};
    for (int i = 0; i < 4; ++i) _vertices.push_back({{corners[i].x, _screenHeight - corners[i].y}, tint, uv[i]});
    // Split along the top-left to bottom-right diagonal: the software renderer recognises this
    // pair as a rectangle and copies it whole; its triangle filler overflows on large sprites.
    for (int offset : {0, 1, 3, 1, 2, 3}) _indices.push_back(first + offset);
}

// Has to run before the quad itself is added, so that the copies lie beneath it. The outline fades
// with the sprite: an outline alpha of 0.8 on a sprite at 0.5 gives 0.4.
void SdlRenderer::AddOutline(const AtlasRegion& region, const SpriteQuad& quad) {
    // The tint multiplies the image: its colour to the outline's, its shape kept by its alpha.
    const Color silhouette = quad.outline.WithAlpha(quad.outline.a * quad.color.a);
    const float d = quad.outlineWidth;
    // Scaled by one over the square root of two, so the diagonal copies move as far as the
    // straight ones: a width of 4 becomes about 2.83 along each axis.
    const float diagonal = d * 0.7071f;
    const Vec2 shifts[8] = {{d, 0}, {-d, 0}, {0, d}, {0, -d},
                            {diagonal, diagonal}, {-diagonal, diagonal}, {diagonal, -diagonal}, {-diagonal, -diagonal}};
    for (Vec2 shift : shifts) {
        std::array<Vec2, 4> corners = quad.corners;
        for (Vec2& corner : corners) corner = corner + shift;
        AddQuad(region, corners, silhouette);
    }
}

void SdlRenderer::AddGlow(const AtlasRegion& region, const SpriteQuad& quad) {
    // Added light needs a batch of its own: the page blends by adding only while it is drawn.
    Flush();
    SDL_SetTextureBlendMode(region.page, SDL_BLENDMODE_ADD);
    // Glow above 1 adds nothing more. The sprite's alpha is folded into the colour, which then
    // goes out with alpha 1: a glow of 0.6 at alpha 0.5 adds 0.3 of the colour.
    const float strength = std::min(quad.glow, 1.0f) * quad.color.a;
    AddQuad(region, quad.corners, {quad.color.r * strength, quad.color.g * strength, quad.color.b * strength, 1});
    // Drawn while the page still adds; left in the batch, the quad would be drawn with the
    // ordinary blending restored below.
    Flush();
    SDL_SetTextureBlendMode(region.page, SDL_BLENDMODE_BLEND);
}

// An empty batch draws nothing and counts no call, so AddQuad can call this for a frame's first
// quad, when _batchPage is still null. Anything that changes how a page is drawn must flush before
// the change.
void SdlRenderer::Flush() {
    if (!_indices.empty()) {
        SDL_RenderGeometry(_renderer, _batchPage, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
        ++_lastFrame.drawCalls;
    }
    _vertices.clear();
    _indices.clear();
    _batchPage = nullptr;
}

void SdlRenderer::AddSprites(const std::vector<SpriteQuad>& sprites) {
    for (const SpriteQuad& quad : sprites) {
        const AtlasRegion* region = nullptr;
        // Points at the caller's quad, so a copy is made only when its corners have to change.
        const SpriteQuad* drawn = &quad;
        SpriteQuad part;
        // Declared outside the branch that fills it because `region` may point into it until the
        // quad is added.
        std::optional<AtlasRegion> white;
        if (quad.sprite) {
            const SpriteAtlas::Picture* picture = _sprites.Get(*quad.sprite, ShownPart(quad.corners, _screenSize));
            if (picture) region = &picture->region;
            // The region then covers only that part, so the quad shrinks to match; on the full
            // corners the part would be stretched over the whole sprite.
            if (picture && !picture->part.IsWhole()) {
                part = quad;
                part.corners = CornersOf(quad.corners, picture->part);
                drawn = &part;
            }
        } else if ((white = _sprites.White())) {
            region = &*white;
        }
        if (!region) continue;
        // Outline, sprite, glow: each is drawn over the one before. A quad without a sprite is a
        // plain tinted rectangle and gets neither outline nor glow.
        if (drawn->outline.a > 0 && drawn->sprite) AddOutline(*region, *drawn);
        AddQuad(*region, drawn->corners, drawn->color);
        if (drawn->glow > 0 && drawn->sprite) AddGlow(*region, *drawn);
        ++_lastFrame.sprites;
    }
}

void SdlRenderer::AddTexts(const std::vector<TextLabel>& texts) {
    for (const TextLabel& label : texts) {
        // Never below one pixel: a label size of 0.3 would round to 0.
        const TextAtlas::Line& line = _texts.Get(label.text, std::max(1, static_cast<int>(std::lround(label.pixelSize))));
        if (!line.region) continue;
        Vec2 size{static_cast<float>(line.width), static_cast<float>(line.height)};
        // The pivot is the share of the label that sits on its position: a 40 by 20 label at (100,
        // 50) with pivot (0.5, 0.5) starts at (80, 40).
        Vec2 bottomLeft{label.position.x - label.pivot.x * size.x, label.position.y - label.pivot.y * size.y};
        // Whole pixels keep the glyphs crisp.
        bottomLeft = {std::round(bottomLeft.x), std::round(bottomLeft.y)};
        AddQuad(*line.region, {bottomLeft, bottomLeft + Vec2{size.x, 0}, bottomLeft + size, bottomLeft + Vec2{0, size.y}},
                label.color);
    }
}

void SdlRenderer::AddTriangles(const AtlasRegion& region, const std::vector<UiVertex>& triangles, Color color) {
    if (region.page != _batchPage) Flush();
    _batchPage = region.page;
    const SDL_Color tint = ToSdl(color);
    for (const UiVertex& vertex : triangles) {
        _indices.push_back(static_cast<int>(_vertices.size()));
        SDL_FPoint uv{region.left + (region.right - region.left) * vertex.uv.x,
                      region.top + (region.bottom - region.top) * vertex.uv.y};
        _vertices.push_back({{vertex.position.x, _screenHeight - vertex.position.y}, tint, uv});
    }
}

// SetText and AddInterfaceText both go through here, so measured and drawn lines share the same
// breaks, size and spacing.
template <class Take>
void SdlRenderer::SetLines(const UiDrawItem& item, Take&& take) {
    TextAtlas& font = item.bold ? _boldTexts : _texts;
    const ui::TextLayout& layout = font.Layout(item.text, item.pixelSize, item.box.Size(), item.wrap);
    const int pixelSize = TextAtlas::WholePixels(layout.pixelSize);
    const float lineHeight = static_cast<float>(font.LineSkip(pixelSize));
    const float blockHeight = lineHeight * static_cast<float>(layout.lines.size());
    // The top of the whole block. Two lines spaced 20 in a box from y = 0 to 100 make a block of
    // 40, which starts at 100, 40 or 70 for top, bottom or middle.
    float top = item.vertical == VerticalAlign::Top      ? item.box.max.y
                : item.vertical == VerticalAlign::Bottom ? item.box.min.y + blockHeight
                                                             : item.box.Center().y + blockHeight / 2;
    for (const std::string& text : layout.lines) {
        // Moved down before the line is handed over, so `take` receives the bottom of its spacing.
        // An empty line still takes up its space but is not handed over.
        top -= lineHeight;
        if (!text.empty()) take(font, text, pixelSize, lineHeight, top);
    }
}

std::vector<SdlRenderer::SetLine> SdlRenderer::SetText(const UiDrawItem& item) {
    std::vector<SetLine> set;
    SetLines(item, [&](TextAtlas& font, const std::string& text, int pixelSize, float lineHeight, float bottom) {
        const float width = static_cast<float>(font.Width(text, pixelSize));
        const float left = item.horizontal == HorizontalAlign::Left    ? item.box.min.x
                           : item.horizontal == HorizontalAlign::Right ? item.box.max.x - width
                                                                           : item.box.Center().x - width / 2;
        // Centres the body in the line's spacing: a size of 20 in a spacing of 24 with its bottom
        // at 50 runs from 52 to 72.
        const float bodyBottom = bottom + (lineHeight - static_cast<float>(pixelSize)) / 2;
        set.push_back({text, pixelSize, Rect{{left, bodyBottom}, {left + width, bodyBottom + pixelSize}}});
    });
    return set;
}

void SdlRenderer::AddInterfaceText(const UiDrawItem& item) {
    // `top` is the bottom of the line's spacing, as SetLines passes it, and serves as the image's
    // lower edge.
    SetLines(item, [&](TextAtlas& font, const std::string& text, int pixelSize, float, float top) {
        const TextAtlas::Line& line = font.Get(text, pixelSize);
        if (!line.region) return;
        const Vec2 size{static_cast<float>(line.width), static_cast<float>(line.height)};
        const float left = item.horizontal == HorizontalAlign::Left    ? item.box.min.x
                           : item.horizontal == HorizontalAlign::Right ? item.box.max.x - size.x
                                                                           : item.box.Center().x - size.x / 2;
        auto place = [&](Vec2 at, Color color) {
            // Whole pixels keep the glyphs crisp.
            at = {std::round(at.x), std::round(at.y)};
            if (!item.clip) {
                AddQuad(*line.region, {at, at + Vec2{size.x, 0}, at + size, at + Vec2{0, size.y}}, color);
                return;
            }
            // Only the part inside the window, with the image cut to match.
            Rect shown{at, at + size};
            Vec2 uvMin{0, 0}, uvMax{1, 1};
            // Shrinks `shown` and narrows the uv range together; false means nothing of the line
            // is left to draw.
            if (!ui::ClipRectangle(shown, uvMin, uvMax, *item.clip)) return;
            AtlasRegion part = *line.region;
            part.left = line.region->left + (line.region->right - line.region->left) * uvMin.x;
            part.right = line.region->left + (line.region->right - line.region->left) * uvMax.x;
            // Here uv y counts from the bottom, unlike in AddTriangles. With the region's bottom
            // at 0.4 and top at 0.2, cutting off the lowest quarter gives uvMin.y = 0.25 and moves
            // the bottom to 0.35.
            part.bottom = line.region->bottom + (line.region->top - line.region->bottom) * uvMin.y;
            part.top = line.region->bottom + (line.region->top - line.region->bottom) * uvMax.y;
            AddQuad(part, {shown.min, {shown.max.x, shown.min.y}, shown.max, {shown.min.x, shown.max.y}}, color);
        };
        // The shadow goes first so that the letters cover it.
        if (item.shadowColor.a > 0) place(Vec2{left, top} + item.shadowOffset, item.shadowColor);
        place({left, top}, item.color);
    });
}

void SdlRenderer::AddInterface(const UiDrawItems& items) {
    for (const UiDrawItem& item : items) {
        if (item.kind == UiDrawItem::Kind::Text) {
            AddInterfaceText(item);
            continue;
        }
        std::optional<AtlasRegion> region;
        // An item without a sprite name is filled with its colour alone, by tinting the atlas's
        // white region.
        if (item.sprite.empty()) {
            region = _interfaceSprites.White();
        } else if (const SpriteInfo* info = Catalog().Find(item.sprite)) {
            if (const SpriteAtlas::Picture* found = _interfaceSprites.Get(*info)) region = found->region;
        }
        // Reached with no region when the catalog does not know the name or the atlas has no
        // picture to give; the item is skipped.
        if (!region) continue;
        AddTriangles(*region, item.triangles, item.color);
        ++_lastFrame.sprites;
    }
}

void SdlRenderer::Present(const DrawList& frame) {
    _lastFrame = {};
    // Restarted before any atlas is asked for something, so the frame's new pictures and texts
    // share one allowance.
    _budget.Restart();
    _screenHeight = frame.screenSize.y;
    _screenSize = frame.screenSize;
    SDL_Color background = ToSdl(frame.background);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(_renderer);

    _sprites.BeginFrame(frame.pixelsPerUnit);
    AddSprites(frame.sprites);
    AddTexts(frame.texts);
    // Each layer's sprites come after the texts below it and so can cover them.
    for (const DrawLayer& layer : frame.overlays) {
        AddSprites(layer.sprites);
        AddTexts(layer.texts);
    }
    _interfaceSprites.BeginFrame(frame.interfacePixelsPerUnit);
    AddInterface(frame.interface);
    // The last batch has no change of page to send it. SDL_RenderFlush then makes SDL carry out
    // the calls it has queued, so an image in memory can be read once Present returns.
    Flush();
    SDL_RenderFlush(_renderer);
    // Counted once everything has been asked for, so that this frame's own requests are included.
    _lastFrame.picturesWaiting =
        static_cast<int>(_sprites.Waiting() + _interfaceSprites.Waiting()) + _texts.Waiting() + _boldTexts.Waiting();
    _texts.EndFrame();
    _boldTexts.EndFrame();
}

}  // namespace engine::sdl
