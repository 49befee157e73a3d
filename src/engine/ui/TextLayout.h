#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

// Breaks a text into the lines it is drawn in, given how wide the font sets a
// string at a pixel size. Lines break at newlines and, when wrapping, between
// words that would overflow the width. When the lines do not fit the box (a
// long translation in a short button, a single line taller than its box) the
// size steps down until they do, to no less than a quarter.
struct TextLayout {
    using Measure = std::function<float(const std::string& text, float pixelSize)>;

    float pixelSize = 0;
    std::vector<std::string> lines;

    static TextLayout Of(const std::string& text, float pixelSize, float boxWidth, float boxHeight, bool wrap,
                         const Measure& measure);
};

}  // namespace engine::ui
