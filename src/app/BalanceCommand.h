#pragma once

#include "app/Command.h"

namespace app {

// `ringbound balance`: the bot over every level at some skills and seeds, each
// run a `sim` of its own in parallel processes, summed up in a table.
Command MakeBalanceCommand();

}  // namespace app
