#pragma once

#include <string>

namespace app {

// An image or window size written "540x960".
struct PixelSize {
    int width = 0;
    int height = 0;

    // Throws CommandLineError unless the text is two positive whole numbers joined by 'x'.
    static PixelSize Parse(const std::string& text);
};

}  // namespace app
