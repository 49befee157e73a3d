#pragma once

#include "app/Command.h"

namespace app {

// `ringbound progress export FILE` and `ringbound progress import FILE`: moving the
// grades, records and best wins of a preferences folder to another device.
Command MakeProgressCommand();

}  // namespace app
