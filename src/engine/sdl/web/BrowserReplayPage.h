#pragma once

#include <filesystem>

namespace engine::sdl {

// A replay plays in the page in place of the game: Open() sends the page to the replay player
// (the same page, with ?replay=NAME for a file of the preferences folder's replays/), once the
// folder is safely in the browser's database; Close() sends it back to the game, at the level
// board (ringboundWatchReplay and ringboundLeaveReplay in web/page-pre.js).
class BrowserReplayPage {
public:
    static void Open(const std::filesystem::path& replay);
    static void Close();
};

}  // namespace engine::sdl
