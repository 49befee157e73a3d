#pragma once

#include <algorithm>
#include <cmath>

namespace engine::sdl {

// A rectangle of a picture, as shares of its width from the left and of its height from the top:
// what of a sprite larger than the screen is rasterised, the part the screen shows.
struct PicturePart {
    double left = 0, top = 0, right = 1, bottom = 1;

    bool IsWhole() const { return left <= 0 && top <= 0 && right >= 1 && bottom >= 1; }
    bool Holds(const PicturePart& other) const {
        return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
    }
    PicturePart With(const PicturePart& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    // Grown by `margin` on every side and out to whole pixels of a picture of this size, within the picture.
    PicturePart Widened(double margin, int width, int height) const {
        auto edge = [](double share, int pixels, auto round) {
            return std::clamp(round(share * pixels) / pixels, 0.0, 1.0);
        };
        auto down = [](double v) { return std::floor(v); };
        auto up = [](double v) { return std::ceil(v); };
        return {edge(left - margin, width, down), edge(top - margin, height, down), edge(right + margin, width, up),
                edge(bottom + margin, height, up)};
    }
    // Its size in pixels of a picture of this size.
    int Width(int pictureWidth) const { return std::max(1, static_cast<int>(std::lround((right - left) * pictureWidth))); }
    int Height(int pictureHeight) const {
        return std::max(1, static_cast<int>(std::lround((bottom - top) * pictureHeight)));
    }
};

}  // namespace engine::sdl
