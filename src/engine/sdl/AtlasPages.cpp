#include "engine/sdl/AtlasPages.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {

namespace {

// Empty pixels around every picture, wide enough for smooth scaling of a picture drawn smaller.
constexpr int Gutter = 2;
// The white patch in the top-left corner of a shared page.
constexpr int WhiteSide = 4;

// A new shared page is cleared this many rows at a time, through a buffer far smaller than the page.
constexpr int ClearedRows = 64;

using TexturePtr = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

// A texture whose pixels are undefined until written, or transparent if `cleared`.
TexturePtr MakeTexture(SDL_Renderer* renderer, int width, int height, bool cleared) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (cleared) {
            const std::vector<Uint32> clear(static_cast<std::size_t>(width) * std::min(ClearedRows, height), 0);
            for (int top = 0; top < height; top += ClearedRows) {
                const SDL_Rect rows{0, top, width, std::min(ClearedRows, height - top)};
                SDL_UpdateTexture(texture, &rows, clear.data(), width * 4);
            }
        }
    }
    return {texture, SDL_DestroyTexture};
}

}  // namespace

struct AtlasPages::Page {
    TexturePtr texture{nullptr, SDL_DestroyTexture};
    int width = 0, height = 0;
    // Rows are filled left to right, then a new row opens below the tallest picture of the last.
    int x = 0, y = 0, rowHeight = 0;

    AtlasRegion RegionOf(const SDL_Rect& rect) const {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        return {texture.get(), static_cast<float>(rect.x) / w, static_cast<float>(rect.y) / h,
                static_cast<float>(rect.x + rect.w) / w, static_cast<float>(rect.y + rect.h) / h};
    }

    // The top-left corner of a free place for a picture of this size with its gutter.
    std::optional<SDL_Point> Reserve(int w, int h) {
        const int needW = w + 2 * Gutter, needH = h + 2 * Gutter;
        if (x + needW > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        if (x + needW > width || y + needH > height) return std::nullopt;
        SDL_Point place{x + Gutter, y + Gutter};
        x += needW;
        rowHeight = std::max(rowHeight, needH);
        return place;
    }
};

AtlasPages::AtlasPages(SDL_Renderer* renderer, int pageSide) : _renderer(renderer), _side(pageSide) {}

AtlasPages::~AtlasPages() = default;

AtlasPages::Page* AtlasPages::NewSharedPage() {
    auto page = std::make_unique<Page>();
    // Cleared, so gutters and unused rows are transparent.
    page->texture = MakeTexture(_renderer, _side, _side, true);
    if (!page->texture) return nullptr;
    page->width = page->height = _side;
    auto white = page->Reserve(WhiteSide, WhiteSide);
    std::vector<Uint32> pixels(WhiteSide * WhiteSide, 0xffffffffu);
    SDL_Rect rect{white->x, white->y, WhiteSide, WhiteSide};
    SDL_UpdateTexture(page->texture.get(), &rect, pixels.data(), WhiteSide * 4);
    _pages.push_back(std::move(page));
    ++_sharedCount;
    return _shared = _pages.back().get();
}

std::optional<AtlasRegion> AtlasPages::White() {
    if (!_shared && !NewSharedPage()) return std::nullopt;
    // The middle of the patch, where smooth sampling sees only white.
    const float u = static_cast<float>(Gutter + WhiteSide / 2) / static_cast<float>(_shared->width);
    const float v = static_cast<float>(Gutter + WhiteSide / 2) / static_cast<float>(_shared->height);
    return AtlasRegion{_shared->texture.get(), u, v, u, v};
}

std::optional<AtlasRegion> AtlasPages::Add(SDL_Surface& picture) {
    SDL_Surface* pixels = &picture;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> converted{nullptr, SDL_FreeSurface};
    if (picture.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return std::nullopt;
        pixels = converted.get();
    }
    const int w = pixels->w, h = pixels->h;
    Page* page = nullptr;
    std::optional<SDL_Point> place;
    if (w + 2 * Gutter > _side || h + 2 * Gutter > _side / 2) {
        // Too large to share well: a page of its own, exactly its size, which the picture fills.
        auto own = std::make_unique<Page>();
        own->texture = MakeTexture(_renderer, w, h, false);
        if (!own->texture) return std::nullopt;
        own->width = own->x = w;
        own->height = h;
        place = SDL_Point{0, 0};
        _pages.push_back(std::move(own));
        page = _pages.back().get();
    } else {
        if (_shared) place = _shared->Reserve(w, h);
        if (!place) {
            if (!NewSharedPage()) return std::nullopt;
            place = _shared->Reserve(w, h);
        }
        page = _shared;
    }
    SDL_Rect rect{place->x, place->y, w, h};
    if (SDL_LockSurface(pixels) != 0) return std::nullopt;
    SDL_UpdateTexture(page->texture.get(), &rect, pixels->pixels, pixels->pitch);
    SDL_UnlockSurface(pixels);
    return page->RegionOf(rect);
}

void AtlasPages::Clear() {
    _pages.clear();
    _shared = nullptr;
    _sharedCount = 0;
}

}  // namespace engine::sdl
