/*
 * Matches the whole text against a pattern, then converts both sides.
 */
#include "app/PixelSize.h"

#include <regex>

#include "app/CommandLineError.h"

namespace app {

PixelSize PixelSize::Parse(const std::string& text) {
    std::smatch match;
    // Five digits at most keep each side within 99999, so stoi cannot overflow; signs and spaces
    // do not match.
    if (!std::regex_match(text, match, std::regex("([0-9]{1,5})x([0-9]{1,5})")))
        throw CommandLineError("a size is written WIDTHxHEIGHT, like 540x960, not \"" + text + "\"");
    PixelSize size{std::stoi(match[1].str()), std::stoi(match[2].str())};
    if (size.width == 0 || size.height == 0) throw CommandLineError("a size needs both sides above 0: \"" + text + "\"");
    return size;
}

}  // namespace app
