#pragma once

#include "app/Command.h"

namespace app {

// `ringbound replay FILE`: a recorded battle played again in a window, at 1x, 2x or 4x, with
// pause and a progress bar.
Command MakeReplayCommand();

}  // namespace app
