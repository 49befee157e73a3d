#pragma once

#include "app/Command.h"

namespace app {

// `ringbound sim`: battles run headless and deterministically, for replays,
// regression tests and benchmarks.
Command MakeSimCommand();

}  // namespace app
