/*
 * Loads an image file into a plain array of colours and works out the WCAG contrast between two
 * colours. Picture does its SDL work in the constructor and frees both surfaces there, so reading
 * pixels later needs nothing from SDL.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A PNG as tests read it: its size and its pixels, row by row from the top.
namespace png_picture {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
        // RGBA32 means the bytes lie in the order r, g, b, a on either endianness, which the copy
        // below relies on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) throw std::runtime_error("cannot convert " + path);
        _width = rgba->w;
        _height = rgba->h;
        _pixels.resize(static_cast<std::size_t>(_width) * _height);
        for (int y = 0; y < _height; ++y) {
            // Rows start pitch bytes apart, which can be more than 4 * width.
            auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
            for (int x = 0; x < _width; ++x) _pixels[static_cast<std::size_t>(y) * _width + x] = {row[4 * x], row[4 * x + 1], row[4 * x + 2]};
        }
        SDL_FreeSurface(rgba);
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Unchecked: x must be in [0, Width()) and y in [0, Height()).
    Rgb At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<Rgb> _pixels;
};

// WCAG's relative luminance of an sRGB colour, 0 for black to 1 for white.
inline double Luminance(Rgb c) {
    auto channel = [](int value) {
        double v = value / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The order of the arguments doesn't matter; black and white give 1.05 / 0.05 = 21, equal colours
// give 1.
inline double Contrast(Rgb a, Rgb b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

}  // namespace png_picture
