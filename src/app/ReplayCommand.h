#pragma once

#include <filesystem>

#include "app/Command.h"

namespace app {

// `ringbound replay FILE`: a recorded battle played again in a window, at 1x, 2x or 4x, with
// pause and a progress bar.
Command MakeReplayCommand();

// Starts `ringbound replay FILE` as a program of its own beside the game's window (the level
// board's "Watch best win"); false when it could not be started.
bool OpenReplayWindow(const std::filesystem::path& file);

}  // namespace app
