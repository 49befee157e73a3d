#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/enemy/common/enemiesList/LevelRecords.h"

namespace enemy::common::enemiesList {

// Progress carried from one device to another in one file: the grades, the level
// records and the best-win replays, with the file's version and a checksum. Importing
// merges: each level keeps the better grade and the better of each record, and the
// replay of the faster win; nothing is lowered. A damaged or foreign file changes nothing.
class ProgressFile {
public:
    static constexpr const char* Format = "ringbound-progress";
    static constexpr int Version = 1;
    // Best wins are kept in the preferences folder as replays/best-CHAPTER-LEVEL.replay.
    static constexpr const char* ReplaysFolder = "replays";

    // What an import changed, counted and in words (one line per change).
    struct Changes {
        int gradesRaised = 0;
        int recordsRaised = 0;
        int replaysTaken = 0;
        std::vector<std::string> lines;
        bool Any() const { return gradesRaised + recordsRaised + replaysTaken > 0; }
    };

    // "best-CHAPTER-LEVEL.replay", in the replays folder of the open preferences.
    static std::string BestWinReplayName(LevelId level);
    static std::filesystem::path BestWinReplayPath(LevelId level);

    // The text of the progress in the preferences store (and its folder's best wins).
    static std::string Export();
    // Throws std::runtime_error naming the file when it cannot be written.
    static void ExportTo(const std::filesystem::path& path);

    // Merges the text into the store. Throws std::runtime_error, naming `name` and what is
    // wrong, before anything is changed when the text is no sound progress file.
    static Changes Import(const std::string& text, const std::string& name);
    static Changes ImportFrom(const std::filesystem::path& path);
};

}  // namespace enemy::common::enemiesList
