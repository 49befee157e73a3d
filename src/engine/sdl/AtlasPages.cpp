#include "engine/sdl/AtlasPages.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine::sdl {

namespace {

// Empty pixels around every picture, wide enough for smooth scaling of a picture drawn smaller.
constexpr int Gutter = 2;
// The white patch in the top-left corner of a shared page.
constexpr int WhiteSide = 4;

using TexturePtr = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

// A texture's first contents are left as they come: every picture is written with its gutter
// (see Add), and nothing else of a page is ever sampled.
TexturePtr MakeTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, SDL_DestroyTexture};
}

// Writes the picture's rows (`pitch` bytes apart) at `place` with a transparent gutter around them,
// as far as the page reaches.
void WriteWithGutter(SDL_Texture* page, int pageWidth, int pageHeight, const SDL_Rect& place, const void* pixels,
                     int pitch) {
    const int left = std::max(0, place.x - Gutter), top = std::max(0, place.y - Gutter);
    const int right = std::min(pageWidth, place.x + place.w + Gutter), bottom = std::min(pageHeight, place.y + place.h + Gutter);
    const int width = right - left, height = bottom - top;
    std::vector<Uint32> framed(static_cast<std::size_t>(width) * height, 0);
    for (int row = 0; row < place.h; ++row)
        std::memcpy(&framed[static_cast<std::size_t>(place.y - top + row) * width + (place.x - left)],
                    static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(row) * pitch,
                    static_cast<std::size_t>(place.w) * 4);
    const SDL_Rect rect{left, top, width, height};
    SDL_UpdateTexture(page, &rect, framed.data(), width * 4);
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
    page->texture = MakeTexture(_renderer, _side, _side);
    if (!page->texture) return nullptr;
    page->width = page->height = _side;
    auto white = page->Reserve(WhiteSide, WhiteSide);
    const std::vector<Uint32> pixels(WhiteSide * WhiteSide, 0xffffffffu);
    WriteWithGutter(page->texture.get(), _side, _side, {white->x, white->y, WhiteSide, WhiteSide}, pixels.data(),
                    WhiteSide * 4);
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

std::optional<AtlasPages::Placed> AtlasPages::Place(int w, int h) {
    Page* page = nullptr;
    std::optional<SDL_Point> place;
    if (w + 2 * Gutter > _side || h + 2 * Gutter > _side / 2) {
        // Too large to share well: a page of its own, exactly its size.
        auto own = std::make_unique<Page>();
        own->texture = MakeTexture(_renderer, w, h);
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
    const SDL_Rect rect{place->x, place->y, w, h};
    return Placed{page->RegionOf(rect), rect.x, rect.y, w, h, page->width == w && page->height == h};
}

void AtlasPages::Write(const Placed& placed, const SDL_Surface& picture, int firstRow, int rows) {
    rows = std::min(rows, std::min(placed.height, picture.h) - firstRow);
    if (rows <= 0 || picture.w != placed.width) return;
    const Uint8* from = static_cast<const Uint8*>(picture.pixels) + static_cast<std::ptrdiff_t>(firstRow) * picture.pitch;
    if (placed.ownPage) {
        // Its own page has no gutter; it may be written a band of rows at a time.
        const SDL_Rect rect{0, firstRow, placed.width, rows};
        SDL_UpdateTexture(placed.region.page, &rect, from, picture.pitch);
        return;
    }
    int pageWidth = 0, pageHeight = 0;
    SDL_QueryTexture(placed.region.page, nullptr, nullptr, &pageWidth, &pageHeight);
    WriteWithGutter(placed.region.page, pageWidth, pageHeight, {placed.x, placed.y, placed.width, placed.height},
                    picture.pixels, picture.pitch);
}

std::optional<AtlasRegion> AtlasPages::Add(SDL_Surface& picture) {
    SDL_Surface* pixels = &picture;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> converted{nullptr, SDL_FreeSurface};
    if (picture.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return std::nullopt;
        pixels = converted.get();
    }
    const std::optional<Placed> placed = Place(pixels->w, pixels->h);
    if (!placed || SDL_LockSurface(pixels) != 0) return std::nullopt;
    Write(*placed, *pixels, 0, pixels->h);
    SDL_UnlockSurface(pixels);
    return placed->region;
}

void AtlasPages::Clear() {
    _pages.clear();
    _shared = nullptr;
    _sharedCount = 0;
}

}  // namespace engine::sdl
