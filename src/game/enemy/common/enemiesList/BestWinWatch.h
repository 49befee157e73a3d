#pragma once

#include <filesystem>
#include <functional>

#include "game/enemy/common/enemiesList/LevelRecords.h"

namespace engine {
class World;
}

namespace enemy::common::enemiesList {

// How the level board shows a level's best win (a world service): the program that can
// play a replay gives the way. Until one does, the board offers no watching.
class BestWinWatch {
public:
    using Player = std::function<void(const std::filesystem::path& replay)>;

    explicit BestWinWatch(engine::World&) {}

    void SetPlayer(Player player) { _player = std::move(player); }
    // There is a way to watch, and the level has a best win kept (ProgressFile::BestWinReplayPath).
    bool CanWatch(LevelId level) const;
    // Plays the level's best win, when it can.
    void Watch(LevelId level) const;

private:
    Player _player;
};

}  // namespace enemy::common::enemiesList
