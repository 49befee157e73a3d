#pragma once

#include <filesystem>

namespace app {

// Starts `ringbound replay FILE` as a program of its own beside the game's window (the level
// board's "Watch best win"); false when it could not be started.
bool OpenReplayWindow(const std::filesystem::path& file);

}  // namespace app
