#pragma once

#include <memory>

#include "rx/Scheduler.h"

namespace engine {

class Scheduler;

// Lets the reactive library's timers count the world's scaled game time: they
// fire in the routine phase, like delayed calls.
class GameTimeScheduler : public rx::Scheduler {
public:
    explicit GameTimeScheduler(engine::Scheduler& scheduler);
    ~GameTimeScheduler() override;

    rx::Subscription Schedule(float seconds, std::function<void()> action) override;

private:
    engine::Scheduler& _scheduler;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
