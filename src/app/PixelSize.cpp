#include "app/PixelSize.h"

#include <cstddef>

#include "app/CommandLineError.h"

namespace app {

namespace {

// Reads one to five decimal digits at `at` and moves past them; false when there are none or more.
bool ReadSide(const std::string& text, std::size_t& at, int& side) {
    constexpr std::size_t MostDigits = 5;
    std::size_t start = at;
    side = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < MostDigits + 1)
        side = side * 10 + (text[at++] - '0');
    return at > start && at - start <= MostDigits;
}

}  // namespace

PixelSize PixelSize::Parse(const std::string& text) {
    PixelSize size;
    std::size_t at = 0;
    bool written = ReadSide(text, at, size.width) && at < text.size() && text[at++] == 'x' &&
                   ReadSide(text, at, size.height) && at == text.size();
    if (!written) throw CommandLineError("a size is written WIDTHxHEIGHT, like 540x960, not \"" + text + "\"");
    if (size.width == 0 || size.height == 0) throw CommandLineError("a size needs both sides above 0: \"" + text + "\"");
    return size;
}

}  // namespace app
