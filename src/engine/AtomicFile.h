#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Files written whole or not at all.
class AtomicFile {
public:
    // Writes `text` to a temp file beside `path` and renames it over `path`, so a reader
    // (or a crash) sees the old file or the new one, never a part. Creates the folder when
    // missing. Throws std::runtime_error naming the file when it could not.
    static void Write(const std::filesystem::path& path, const std::string& text);

    AtomicFile() = delete;
};

}  // namespace engine
