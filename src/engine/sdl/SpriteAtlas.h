#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/AtlasPages.h"
#include "engine/sdl/FrameBudget.h"
#include "engine/sdl/RasterQueue.h"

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
//
// Drawing into a window, pictures are rasterised in the background: a sprite is
// left out of the frames before its picture is ready (a scene's first frames lie
// under the black curtain), and after a change of scale each sprite keeps its
// picture at the old scale, stretched, until the new one is ready, so neither a
// scene load nor a resize stops a frame. Drawing into an image (a screenshot, a
// test) every picture is rasterised in the frame that first asks for it.
class SpriteAtlas {
public:
    enum class Pictures { WhenAsked, InBackground };

    // In the background, the pictures finished are copied into the pages while `budget` (the
    // renderer's, for each frame) has time left, and in one step a frame in any case.
    SpriteAtlas(SDL_Renderer* renderer, const SpriteCatalog& catalog, Pictures pictures = Pictures::WhenAsked,
                const FrameBudget* budget = nullptr);

    // The scale of the frame about to be drawn; a scale too far from the last one
    // starts the pages afresh, before any region of this frame is handed out. Takes
    // in the pictures finished in the background since the last frame.
    void BeginFrame(float pixelsPerUnit);
    // A picture of the sprite and what part of it the picture holds. A sprite whose picture at
    // this scale would be large (a backdrop wider than the screen) is rasterised only about the
    // part `shown` on the screen, and again, larger, when the screen shows more of it.
    struct Picture {
        AtlasRegion region;
        PicturePart part;
    };
    // Null when the sprite is not this catalog's, its file cannot be rasterised (reported once),
    // or its first picture is not ready yet.
    const Picture* Get(const SpriteInfo& sprite, const PicturePart& shown = {});
    // A white spot for quads in a flat colour.
    std::optional<AtlasRegion> White() { return Pages().White(); }
    // Pictures asked for and not yet in the pages (or not yet at this scale).
    std::size_t Waiting() const { return _waiting; }

private:
    struct Entry {
        std::string name;  // once asked for, for reports
        std::optional<Picture> picture;
        // The scale round the picture was rasterised in, whose pages hold it.
        unsigned round = 0;
        bool asked = false;  // a picture of this round is on its way
        bool failed = false;
    };

    void StartRound(float pixelsPerUnit);
    // A finished picture on its way into the pages.
    struct Upload {
        std::size_t index = 0;
        SvgRaster::Surface surface;
        PicturePart part;
        std::optional<AtlasPages::Placed> placed;  // once its page is made
        int rowsDone = 0;
    };

    void TakeFinished();
    // Makes the first upload's page, or copies a band of its rows into it.
    void UploadStep();
    // The entry shows the picture from now on; none fails it with the error.
    void Show(Entry& entry, std::optional<Picture> picture, const std::string& error);
    // What to rasterise for the part shown, with what the entry holds at this scale, if anything.
    RasterQueue::Job JobFor(const SpriteInfo& sprite, const PicturePart& shown, const PicturePart* held) const;

    // The pages of one scale, and how many sprites show a picture on them.
    struct PageSet {
        unsigned round = 0;
        std::unique_ptr<AtlasPages> pages;
        std::size_t showing = 0;
    };
    AtlasPages& Pages() { return *_sets.back().pages; }

    SDL_Renderer* _renderer;
    const SpriteCatalog& _catalog;
    const FrameBudget* _budget;
    float _pixelsPerUnit = 0;
    unsigned _round = 0;
    // This scale's pages last, before them those of earlier scales that sprites still show while
    // their pictures at this scale are on their way.
    std::vector<PageSet> _sets;
    std::size_t _waiting = 0;
    std::vector<Entry> _entries;  // by the sprite's index in the catalog
    std::deque<Upload> _uploads;
    // Started with the first background picture; none where threads cannot run.
    std::optional<RasterQueue> _queue;
};

}  // namespace engine::sdl
