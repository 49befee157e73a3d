#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "rx/Scheduler.h"

// A scheduler whose clock only moves when a test advances it. Installs itself as
// the current scheduler for its lifetime.
class ManualScheduler final : public rx::Scheduler {
public:
    ManualScheduler();
    ~ManualScheduler() override;
    ManualScheduler(const ManualScheduler&) = delete;
    ManualScheduler& operator=(const ManualScheduler&) = delete;

    rx::Subscription Schedule(float seconds, std::function<void()> action) override;

    // Runs every action due by the new time, earliest first, including actions
    // scheduled by them that fall due in the same span.
    void Advance(float seconds);

private:
    struct Task;

    std::vector<std::shared_ptr<Task>> _tasks;
    float _now = 0.0f;
    rx::Scheduler* _previous;
};
