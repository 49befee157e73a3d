/*
 * Checks for and plays the kept replay of a level's best win, through the player function set from
 * outside.
 */
#include "game/enemy/common/enemiesList/BestWinWatch.h"

#include "game/enemy/common/enemiesList/ProgressFile.h"

namespace enemy::common::enemiesList {

bool BestWinWatch::CanWatch(LevelId level) const {
    // Taking an error code makes a failed file check read as false instead of throwing.
    std::error_code error;
    return _player && std::filesystem::is_regular_file(ProgressFile::BestWinReplayPath(level), error);
}

void BestWinWatch::Watch(LevelId level) const {
    if (CanWatch(level)) _player(ProgressFile::BestWinReplayPath(level));
}

}  // namespace enemy::common::enemiesList
