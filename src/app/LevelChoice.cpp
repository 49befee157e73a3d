/*
 * Splits the text at its first colon and accepts it only when both sides are complete indices.
 */
#include "app/LevelChoice.h"

#include <charconv>

#include "app/CommandLineError.h"

namespace app {

namespace {

bool ReadIndex(const char* begin, const char* end, int& out) {
    // from_chars reports an error for an empty side and for a leading space or plus; stop must
    // reach end, so "0:1x" and "0:1:2" fail too.
    auto [stop, error] = std::from_chars(begin, end, out);
    return error == std::errc() && stop == end && out >= 0;
}

}  // namespace

LevelChoice LevelChoice::Parse(const std::string& text) {
    LevelChoice choice;
    auto colon = text.find(':');
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (colon == std::string::npos || !ReadIndex(begin, begin + colon, choice.group) ||
        !ReadIndex(begin + colon + 1, end, choice.level))
        throw CommandLineError("--level needs CHAPTER:LEVEL, such as 0:1");
    return choice;
}

}  // namespace app
