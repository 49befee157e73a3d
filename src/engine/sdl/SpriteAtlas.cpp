#include "engine/sdl/SpriteAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/SpriteCatalog.h"

namespace engine::sdl {

namespace {

// Re-rasterising is slow; a quarter off in either direction still looks sharp enough.
constexpr float RasterTolerance = 1.25f;
// Beyond this a sprite would need a texture larger than renderers accept.
constexpr int MaxTextureSide = 4096;
// Small enough that a page part filled wastes little memory; larger sprites get pages of their own.
constexpr int PageSide = 1024;
// Pixels copied into the pages in one frame: 4 MB, a few milliseconds.
constexpr long UploadPixelsPerFrame = 1L << 20;

int PageSideFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
        return std::min({PageSide, info.max_texture_width, info.max_texture_height});
    return PageSide;
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, const SpriteCatalog& catalog, Pictures pictures)
    : _renderer(renderer), _catalog(catalog) {
    _sets.push_back({_round, std::make_unique<AtlasPages>(_renderer, PageSideFor(_renderer))});
    if (pictures == Pictures::InBackground) {
        _queue.emplace();
        if (!_queue->Start()) _queue.reset();
    }
}

void SpriteAtlas::BeginFrame(float pixelsPerUnit) {
    // Without a camera (an interface alone) the pictures keep their scale, or take their files' own.
    if (pixelsPerUnit <= 0) pixelsPerUnit = _pixelsPerUnit > 0 ? _pixelsPerUnit : SpriteCatalog::PixelsPerUnit;
    const float ratio = _pixelsPerUnit > 0 ? pixelsPerUnit / _pixelsPerUnit : 0;
    if (ratio > RasterTolerance || ratio < 1 / RasterTolerance) StartRound(pixelsPerUnit);
    TakeFinished();
}

void SpriteAtlas::StartRound(float pixelsPerUnit) {
    // Every sprite keeps the picture it shows until its successor comes, however many scales ago it
    // was made; pages that no sprite shows go now. Failures stay reported.
    for (Entry& entry : _entries) entry.asked = false;
    _uploads.clear();
    _waiting = 0;
    ++_round;
    _pixelsPerUnit = pixelsPerUnit;
    std::erase_if(_sets, [](const PageSet& set) { return set.showing == 0; });
    _sets.push_back({_round, std::make_unique<AtlasPages>(_renderer, PageSideFor(_renderer))});
    if (_queue) _queue->DropBefore(_round);
}

void SpriteAtlas::TakeFinished() {
    if (!_queue) return;
    for (RasterQueue::Done& done : _queue->TakeDone()) {
        if (done.round != _round || done.index >= _entries.size() || !_entries[done.index].asked) continue;
        Entry& entry = _entries[done.index];
        std::optional<AtlasPages::Placed> placed;
        if (done.surface) placed = Pages().Place(done.surface->w, done.surface->h);
        if (!placed) {
            --_waiting;
            Show(entry, std::nullopt, done.surface ? std::string(SDL_GetError()) : done.error);
            continue;
        }
        _uploads.push_back({done.index, std::move(done.surface), *placed});
    }
    // Copying a picture into a page is the frame's own work: a few megabytes a frame, a large
    // picture a band of rows at a time, so that no frame copies a whole backdrop.
    long budget = UploadPixelsPerFrame;
    while (budget > 0 && !_uploads.empty()) {
        Upload& upload = _uploads.front();
        const int width = upload.placed.width, height = upload.placed.height;
        const int rows = upload.placed.ownPage ? static_cast<int>(std::max<long>(1, budget / width)) : height;
        Pages().Write(upload.placed, *upload.surface, upload.rowsDone, rows);
        upload.rowsDone += rows;
        budget -= static_cast<long>(rows) * width;
        if (upload.rowsDone < height) break;
        --_waiting;
        Show(_entries[upload.index], upload.placed.region, {});
        _uploads.pop_front();
    }
}

void SpriteAtlas::Show(Entry& entry, std::optional<AtlasRegion> region, const std::string& error) {
    entry.asked = false;
    if (entry.region) {
        auto set = std::find_if(_sets.begin(), _sets.end(), [&](const PageSet& pages) { return pages.round == entry.round; });
        if (set != _sets.end() && --set->showing == 0 && set->round != _round) _sets.erase(set);
    }
    entry.region = region;
    entry.round = _round;
    if (region) {
        ++_sets.back().showing;
        return;
    }
    Log::Error("sprite \"" + entry.name + "\": " + error);
    entry.failed = true;
}

RasterQueue::Job SpriteAtlas::JobFor(const SpriteInfo& sprite) const {
    const int width = std::clamp(static_cast<int>(std::ceil(sprite.size.x * _pixelsPerUnit)), 1, MaxTextureSide);
    const int height = std::clamp(static_cast<int>(std::ceil(sprite.size.y * _pixelsPerUnit)), 1, MaxTextureSide);
    return {sprite.index, _round, sprite.file, width, height};
}

const AtlasRegion* SpriteAtlas::Get(const SpriteInfo& sprite) {
    if (sprite.index >= _catalog.Count() || _pixelsPerUnit <= 0) return nullptr;
    if (_entries.size() < _catalog.Count()) _entries.resize(_catalog.Count());
    Entry& entry = _entries[sprite.index];
    if (entry.name.empty()) entry.name = sprite.name;
    const bool current = entry.region && entry.round == _round;
    if (!current && !entry.asked && !entry.failed) {
        if (_queue) {
            entry.asked = true;
            ++_waiting;
            _queue->Ask(JobFor(sprite));
        } else {
            RasterQueue::Done done = RasterQueue::Draw(JobFor(sprite));
            std::optional<AtlasRegion> region = done.surface ? Pages().Add(*done.surface) : std::nullopt;
            Show(entry, region, done.surface ? std::string(SDL_GetError()) : done.error);
        }
    }
    return entry.region ? &*entry.region : nullptr;
}

}  // namespace engine::sdl
