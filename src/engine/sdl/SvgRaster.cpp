#include "engine/sdl/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/SvgRoot.h"

namespace engine::sdl {

namespace {

// Below this many pixels a picture costs less to draw than a thread to start.
constexpr long PixelsPerThread = 512 * 512;
constexpr int MostThreads = 4;
// Each thread draws several thin bands one after another, so that the bands held at once before
// they are joined take a small share of the picture's memory.
constexpr int BandsPerThread = 4;

SvgRaster::Surface Whole(std::string_view svg, int width, int height) {
    SDL_RWops* text = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = text ? IMG_LoadSizedSVG_RW(text, width, height) : nullptr;
    if (text) SDL_RWclose(text);
    return {surface, SDL_FreeSurface};
}

// Copies the rows of a band into the joined picture from row `top` on; false when it cannot.
bool CopyRows(SDL_Surface& band, SDL_Surface& joined, int top, int rows) {
    SvgRaster::Surface converted{nullptr, SDL_FreeSurface};
    SDL_Surface* pixels = &band;
    if (band.format->format != joined.format->format) {
        converted.reset(SDL_ConvertSurfaceFormat(&band, joined.format->format, 0));
        if (!converted) return false;
        pixels = converted.get();
    }
    const int width = std::min(pixels->w, joined.w);
    rows = std::min(rows, pixels->h);
    for (int row = 0; row < rows; ++row)
        std::memcpy(static_cast<Uint8*>(joined.pixels) + static_cast<std::ptrdiff_t>(top + row) * joined.pitch,
                    static_cast<const Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(row) * pixels->pitch,
                    static_cast<std::size_t>(width) * 4);
    return true;
}

}  // namespace

int SvgRaster::ThreadsFor(int width, int height) {
    const long pixels = static_cast<long>(width) * height;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return static_cast<int>(std::clamp<long>(pixels / PixelsPerThread, 1, std::min(cores, MostThreads)));
}

SvgRaster::Surface SvgRaster::Rasterise(std::string_view svg, int width, int height) {
    return Rasterise(svg, width, height, ThreadsFor(width, height));
}

SvgRaster::Surface SvgRaster::Rasterise(std::string_view svg, int width, int height, int threads) {
    if (threads <= 1 || height < 2) return Whole(svg, width, height);
    const int bands = std::min(threads * BandsPerThread, height);
    // Each band's text is made first: a text whose root cannot be cut is drawn whole.
    std::vector<std::string> texts;
    for (int band = 0; band < bands; ++band) {
        const int top = height * band / bands, bottom = height * (band + 1) / bands;
        auto text = SvgRoot::Band(svg, static_cast<double>(top) / height, static_cast<double>(bottom - top) / height);
        if (!text) return Whole(svg, width, height);
        texts.push_back(std::move(*text));
    }
    Surface joined{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    if (!joined) return Whole(svg, width, height);
    std::atomic<bool> failed = false;
    std::atomic<int> next = 0;
    auto draw = [&] {
        for (int band; (band = next++) < bands;) {
            const int top = height * band / bands, rows = height * (band + 1) / bands - top;
            Surface part = Whole(texts[static_cast<std::size_t>(band)], width, rows);
            if (!part || !CopyRows(*part, *joined, top, rows)) failed = true;
        }
    };
    {
        // std::thread, not jthread: the browser's C++ library has no jthread.
        std::vector<std::thread> helpers;
        try {
            for (int helper = 1; helper < threads; ++helper) helpers.emplace_back(draw);
        } catch (const std::system_error&) {
            // Built without threads (the browser): this thread draws every band.
        }
        draw();
        for (std::thread& helper : helpers) helper.join();
    }
    if (failed) return Whole(svg, width, height);
    return joined;
}

}  // namespace engine::sdl
