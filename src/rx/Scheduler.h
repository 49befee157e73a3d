#pragma once

#include <functional>

#include "rx/Subscription.h"

namespace rx {

// Runs actions after a delay in game time. The library cannot know game time,
// so whoever owns the clock installs a scheduler; timers use the current one.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    // Runs `action` once, `seconds` of game time from now, unless the returned
    // subscription is disposed first. The subscription reads as disposed once
    // the action has run, and the scheduler lets go of the action once it has
    // run or been disposed.
    virtual Subscription Schedule(float seconds, std::function<void()> action) = 0;
};

// The scheduler stays owned by the caller; pass nullptr to uninstall it.
void SetScheduler(Scheduler* scheduler);
Scheduler* CurrentScheduler();

}  // namespace rx
