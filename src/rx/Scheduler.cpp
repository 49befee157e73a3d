/*
 * Holds the scheduler pointer that Timer reads at each subscription.
 */
#include "rx/Scheduler.h"

namespace rx {

namespace {
Scheduler* currentScheduler = nullptr;
}

// Timers already scheduled stay with the previous scheduler.
void SetScheduler(Scheduler* scheduler) { currentScheduler = scheduler; }

Scheduler* CurrentScheduler() { return currentScheduler; }

}  // namespace rx
