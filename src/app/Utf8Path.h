#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// A path from UTF-8 text, as SDL and the command line hand it out: as char8_t the path reads
// the bytes as UTF-8 on every system, whatever the system's own narrow encoding is.
inline std::filesystem::path Utf8Path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// The UTF-8 text of a path, for messages: the same on every system, unlike its native string.
inline std::string Utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace app
