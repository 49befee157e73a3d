#pragma once

#include "app/Command.h"

namespace app {

// Opens the game in a window (the run without a command name).
Command MakePlayCommand();

}  // namespace app
