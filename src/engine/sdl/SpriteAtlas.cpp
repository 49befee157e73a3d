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
// A picture of more pixels than this (a backdrop wider than the screen) is rasterised about the
// part of it on the screen, with this share of it around that part, unless that is most of it.
constexpr long PartsAbovePixels = 1L << 21;
constexpr double PartMargin = 0.05;
constexpr double MostOfAPicture = 0.6;
// Pixels copied into a page in one step: 4 MB, a few milliseconds.
constexpr long BandPixels = 1L << 20;

int PageSideFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
        return std::min({PageSide, info.max_texture_width, info.max_texture_height});
    return PageSide;
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, const SpriteCatalog& catalog, Pictures pictures,
                         const FrameBudget* budget)
    : _renderer(renderer), _catalog(catalog), _budget(budget) {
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
        if (done.surface) {
            _uploads.push_back({done.index, std::move(done.surface), done.part, std::nullopt, 0});
            continue;
        }
        --_waiting;
        Show(_entries[done.index], std::nullopt, done.error);
    }
    // Making a page and copying a picture into it are the frame's own work: a step at a time while
    // the frame's budget lasts, a large picture a band of rows a step, so that no frame makes and
    // fills all the pages of a scene, or copies a whole backdrop.
    for (bool first = true; !_uploads.empty() && (first || !_budget || _budget->Left()); first = false) UploadStep();
}

void SpriteAtlas::UploadStep() {
    Upload& upload = _uploads.front();
    Entry& entry = _entries[upload.index];
    if (!upload.placed) {
        upload.placed = Pages().Place(upload.surface->w, upload.surface->h);
        if (upload.placed) return;
        --_waiting;
        Show(entry, std::nullopt, SDL_GetError());
        _uploads.pop_front();
        return;
    }
    const int width = upload.placed->width, height = upload.placed->height;
    const int rows = upload.placed->ownPage ? static_cast<int>(std::max<long>(1, BandPixels / width)) : height;
    Pages().Write(*upload.placed, *upload.surface, upload.rowsDone, rows);
    upload.rowsDone += rows;
    if (upload.rowsDone < height) return;
    --_waiting;
    Show(entry, Picture{upload.placed->region, upload.part}, {});
    _uploads.pop_front();
}

void SpriteAtlas::Show(Entry& entry, std::optional<Picture> picture, const std::string& error) {
    entry.asked = false;
    if (entry.picture) {
        auto set = std::find_if(_sets.begin(), _sets.end(), [&](const PageSet& pages) { return pages.round == entry.round; });
        if (set != _sets.end() && --set->showing == 0 && set->round != _round) _sets.erase(set);
    }
    entry.picture = picture;
    entry.round = _round;
    if (picture) {
        ++_sets.back().showing;
        return;
    }
    Log::Error("sprite \"" + entry.name + "\": " + error);
    entry.failed = true;
}

RasterQueue::Job SpriteAtlas::JobFor(const SpriteInfo& sprite, const PicturePart& shown, const PicturePart* held) const {
    const int width = std::clamp(static_cast<int>(std::ceil(sprite.size.x * _pixelsPerUnit)), 1, MaxTextureSide);
    const int height = std::clamp(static_cast<int>(std::ceil(sprite.size.y * _pixelsPerUnit)), 1, MaxTextureSide);
    PicturePart part;
    if (static_cast<long>(width) * height > PartsAbovePixels) {
        // Some room around it, so that a small move of the camera needs no new picture; within one
        // scale what was held is kept, so that two places of the screen do not take turns.
        part = shown.Widened(PartMargin, width, height);
        if (held) part = part.With(*held);
        if ((part.right - part.left) * (part.bottom - part.top) > MostOfAPicture) part = {};
    }
    return {sprite.index, _round, sprite.file, width, height, part};
}

const SpriteAtlas::Picture* SpriteAtlas::Get(const SpriteInfo& sprite, const PicturePart& shown) {
    if (sprite.index >= _catalog.Count() || _pixelsPerUnit <= 0) return nullptr;
    if (_entries.size() < _catalog.Count()) _entries.resize(_catalog.Count());
    Entry& entry = _entries[sprite.index];
    if (entry.name.empty()) entry.name = sprite.name;
    const bool current = entry.picture && entry.round == _round;
    if ((current && entry.picture->part.Holds(shown)) || entry.asked || entry.failed)
        return entry.picture ? &*entry.picture : nullptr;
    RasterQueue::Job job = JobFor(sprite, shown, current ? &entry.picture->part : nullptr);
    if (_queue) {
        entry.asked = true;
        ++_waiting;
        _queue->Ask(std::move(job));
    } else {
        RasterQueue::Done done = RasterQueue::Draw(job);
        std::optional<AtlasRegion> region = done.surface ? Pages().Add(*done.surface) : std::nullopt;
        Show(entry, region ? std::optional<Picture>(Picture{*region, done.part}) : std::nullopt,
             done.surface ? std::string(SDL_GetError()) : done.error);
    }
    return entry.picture ? &*entry.picture : nullptr;
}

}  // namespace engine::sdl
