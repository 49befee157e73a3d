/*
 * Replaces a file by way of a neighbour with a random suffix: the text is flushed there first,
 * then renamed over the target, and a failure of either step removes the temp file and throws.
 */
#include "engine/AtomicFile.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace engine {

void AtomicFile::Write(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    // A failure here is not checked; it shows when the temp file cannot be opened.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path temp = path;
    temp += ".tmp-" + std::to_string(std::random_device{}());
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << text;
        file.flush();
        if (!file) {
            std::filesystem::remove(temp, error);
            throw std::runtime_error("cannot write " + path.string());
        }
    }
    std::filesystem::rename(temp, path, error);
    if (error) {
        // Taken before the clean-up below overwrites the error.
        std::string why = error.message();
        std::filesystem::remove(temp, error);
        throw std::runtime_error("cannot replace " + path.string() + " (" + why + ")");
    }
}

}  // namespace engine
