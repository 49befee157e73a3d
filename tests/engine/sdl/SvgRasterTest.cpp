#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/sdl/SvgRaster.h"

using engine::sdl::SvgRaster;

namespace {

// A gradient under a circle and a slanted triangle that cross every band's edge.
const std::string Picture = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="90" viewBox="0 0 120 90">
  <defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
    <stop offset="0" stop-color="#102040"/><stop offset="1" stop-color="#f0c080"/></linearGradient></defs>
  <rect width="120" height="90" fill="url(#sky)"/>
  <circle cx="60" cy="45" r="33" fill="#ffffff" fill-opacity="0.7"/>
  <path d="M 5 2 L 115 80 L 20 88 Z" fill="#203010"/>
</svg>)svg";

struct Difference {
    int most = 0;
    double mean = 0;
};

// Over the rows and columns both have.
Difference Compare(SDL_Surface& a, SDL_Surface& b) {
    Difference difference;
    long sum = 0;
    const int width = std::min(a.w, b.w), height = std::min(a.h, b.h);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 4; ++x) {
            const int d = std::abs(static_cast<const Uint8*>(a.pixels)[y * a.pitch + x] -
                                   static_cast<const Uint8*>(b.pixels)[y * b.pitch + x]);
            difference.most = std::max(difference.most, d);
            sum += d;
        }
    difference.mean = static_cast<double>(sum) / (width * height * 4);
    return difference;
}

// Drawn in bands on several threads, the picture is the one drawn whole, at a size that does not
// split evenly into the bands. SDL_image's rasteriser samples a moved shape's slanted edges a
// little apart, so edge pixels differ, 0.3 on average here; bands one row out of place would
// differ by 1.6.
TEST(SvgRaster, APictureDrawnInBandsMatchesItDrawnWhole) {
    SvgRaster::Surface whole = SvgRaster::Rasterise(Picture, 241, 181, 1);
    ASSERT_TRUE(whole);
    for (int threads : {2, 3, 8}) {
        SvgRaster::Surface banded = SvgRaster::Rasterise(Picture, 241, 181, threads);
        ASSERT_TRUE(banded) << threads;
        // SDL_image may round a side up by a pixel.
        EXPECT_NEAR(banded->w, whole->w, 1);
        EXPECT_NEAR(banded->h, whole->h, 1);
        ASSERT_EQ(banded->format->format, whole->format->format);
        const Difference difference = Compare(*whole, *banded);
        EXPECT_LE(difference.most, 128) << threads;
        EXPECT_LT(difference.mean, 0.6) << threads;
    }
}

// A root without a viewBox cannot be cut: it is drawn whole.
TEST(SvgRaster, WhatCannotBeCutIsDrawnWhole) {
    const std::string uncut = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                              R"(<circle cx="20" cy="20" r="15" fill="#ff0000"/></svg>)";
    SvgRaster::Surface whole = SvgRaster::Rasterise(uncut, 64, 64, 1);
    SvgRaster::Surface banded = SvgRaster::Rasterise(uncut, 64, 64, 4);
    ASSERT_TRUE(whole && banded);
    EXPECT_EQ(Compare(*whole, *banded).most, 0);
}

}  // namespace
