/*
 * Searches downwards for a size at which a text fits its box. Each try splits the text at
 * newlines, wraps the paragraphs if asked and measures the result. A failed try starts again from
 * the whole text, because the words that fit on a line change with the size. At the smallest size
 * the lines are returned even if they still overflow.
 */
#include "engine/ui/TextLayout.h"

#include <sstream>

namespace engine::ui {

namespace {

constexpr float SmallestShare = 0.25f;
constexpr float ShrinkStep = 0.92f;
// A line takes this much more than the font size (the font's own line spacing).
constexpr float LineSpacing = 1.2f;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream stream(text);
    while (std::getline(stream, line)) lines.push_back(line);
    // An empty text yields no line from the stream; one empty line stands in, so a layout always
    // has a line.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

std::vector<std::string> Wrap(const std::string& paragraph, float size, float width, const TextLayout::Measure& measure) {
    std::vector<std::string> lines;
    std::istringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
        std::string longer = line.empty() ? word : line + " " + word;
        // A word wider than the box stays whole on its own line; Fits then refuses the size and a
        // smaller one is tried.
        if (!line.empty() && measure(longer, size) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    // Also runs for a paragraph without words, so a blank line between paragraphs keeps its
    // height.
    lines.push_back(line);
    return lines;
}

// Two lines at size 40 need a height of 2 * 40 * 1.2 = 96, a single one just 40.
bool Fits(const std::vector<std::string>& lines, float size, float width, float height,
          const TextLayout::Measure& measure) {
    // A single line may use the spacing above and below it; its letters must stand inside.
    if (lines.size() > 1 ? lines.size() * size * LineSpacing > height * 1.001f : size > height * 1.001f) return false;
    for (const std::string& line : lines)
        if (measure(line, size) > width * 1.001f) return false;
    return true;
}

}  // namespace

TextLayout TextLayout::Of(const std::string& text, float pixelSize, float boxWidth, float boxHeight, bool wrap,
                          const Measure& measure) {
    TextLayout layout;
    float smallest = pixelSize * SmallestShare;
    for (float size = pixelSize;; size *= ShrinkStep) {
        std::vector<std::string> lines;
        for (const std::string& paragraph : SplitLines(text)) {
            if (!wrap) {
                lines.push_back(paragraph);
                continue;
            }
            for (std::string& line : Wrap(paragraph, size, boxWidth, measure)) lines.push_back(std::move(line));
        }
        layout = {size, std::move(lines)};
        // From 100 the last try is about 26.3, since the next step, 24.2, would pass the floor of
        // 25.
        if (Fits(layout.lines, size, boxWidth, boxHeight, measure) || size * ShrinkStep < smallest) return layout;
    }
}

}  // namespace engine::ui
