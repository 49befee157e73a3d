#pragma once

#include <filesystem>

namespace app {

// Starts `ringbound replay FILE` as a program of its own beside the game's window (the level
// board's "Watch best win"); in the browser the page plays it in place of the game and comes
// back to the board after it. False when it could not be started.
bool OpenReplayWindow(const std::filesystem::path& file);

}  // namespace app
