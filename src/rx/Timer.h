#pragma once

#include "rx/Observable.h"
#include "rx/Unit.h"

namespace rx {

// One value after `seconds` of game time, then completion. Each subscription
// schedules its own timer on the scheduler current at subscribe time; with no
// scheduler installed, subscribing throws std::logic_error.
Observable<Unit> Timer(float seconds);

}  // namespace rx
