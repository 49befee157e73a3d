#pragma once

#include "app/Command.h"

namespace app {

// Renders a scene without a window after some game time and writes a PNG.
Command MakeShotCommand();

}  // namespace app
