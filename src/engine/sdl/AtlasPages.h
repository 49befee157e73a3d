#pragma once

#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

// Where a picture lies in an atlas page: the page and the picture's edges as
// fractions of the page (u from the left, v from the top).
struct AtlasRegion {
    SDL_Texture* page = nullptr;
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Square textures that many small pictures share, packed in rows, so a whole
// frame draws from a few textures. A transparent gutter around each picture
// keeps smooth scaling from bleeding its neighbours in. A picture wider than a
// page, or taller than half of one, gets a page of its own, exactly its size.
// Every shared page holds a white patch for quads drawn in a flat colour.
class AtlasPages {
public:
    AtlasPages(SDL_Renderer* renderer, int pageSide);
    ~AtlasPages();
    AtlasPages(const AtlasPages&) = delete;
    AtlasPages& operator=(const AtlasPages&) = delete;

    // Copies the picture into the pages; none when no texture can be made.
    std::optional<AtlasRegion> Add(SDL_Surface& picture);

    // The same in steps: a place for a picture of this size, then its pixels (RGBA32).
    struct Placed {
        AtlasRegion region;
        int x = 0, y = 0, width = 0, height = 0;  // in pixels of its page
        bool ownPage = false;
    };
    std::optional<Placed> Place(int width, int height);
    // Writes rows of the picture from `firstRow` on. A picture on a page of its own may be written
    // in several bands of rows; one on a shared page is written whole, with its gutter, at once.
    void Write(const Placed& placed, const SDL_Surface& picture, int firstRow, int rows);
    // A white spot for flat quads, on the newest shared page (made if there is none yet).
    std::optional<AtlasRegion> White();
    // Forgets every picture; the pages are made again as needed.
    void Clear();
    // Pages made so far, shared or not, and the shared ones among them.
    std::size_t PageCount() const { return _pages.size(); }
    std::size_t SharedPageCount() const { return _sharedCount; }

private:
    struct Page;

    Page* NewSharedPage();

    SDL_Renderer* _renderer;
    int _side;
    std::vector<std::unique_ptr<Page>> _pages;
    Page* _shared = nullptr;  // the page new small pictures go to
    std::size_t _sharedCount = 0;
};

}  // namespace engine::sdl
