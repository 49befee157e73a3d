#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Where a run of a tool keeps its preferences: the given folder, or a fresh one
// that is removed afterwards, so a tool never touches the player's own saves.
class PrefsFolder {
public:
    // Throws std::runtime_error when no fresh folder can be made.
    explicit PrefsFolder(const std::optional<std::string>& given);
    ~PrefsFolder();
    PrefsFolder(const PrefsFolder&) = delete;
    PrefsFolder& operator=(const PrefsFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // A fresh folder, removed afterwards.
    bool IsTemporary() const { return _temporary; }

private:
    std::filesystem::path _path;
    bool _temporary = false;
};

}  // namespace app
