#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "app/LevelChoice.h"
#include "app/Replay.h"

namespace app {

// The replays kept in the preferences folder's replays/: the last battles played, newest
// last ("battle-000042.replay"), and the best win of each level ("best-1-2.replay").
class ReplayFolder {
public:
    static constexpr std::size_t RecentKept = 20;

    explicit ReplayFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}
    // replays/ in the open preferences' folder.
    static ReplayFolder OfPreferences();

    // Keeps a finished battle as the newest recent one, letting the oldest past RecentKept go,
    // and as its level's best win when it beats the one kept (a better grade, then fewer hits,
    // then less time; practice is never a level's best). Each file is written whole or not at
    // all. Throws std::runtime_error when one could not be written.
    void Keep(const Replay& replay) const;

    std::filesystem::path BestWinPath(LevelChoice level) const;
    bool HasBestWin(LevelChoice level) const;
    // The recent battles' files, oldest first.
    std::vector<std::filesystem::path> Recent() const;
    const std::filesystem::path& Path() const { return _folder; }

private:
    bool IsBetterWin(const Replay& replay) const;

    std::filesystem::path _folder;
};

}  // namespace app
