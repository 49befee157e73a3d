/*
 * Wraps a delayed call on the engine's scheduler in a subscription that can cancel it: the call's
 * id goes into a shared handle along with a weak reference to a flag the GameTimeScheduler owns.
 */
#include "engine/GameTimeScheduler.h"

#include "engine/RecyclingAllocator.h"
#include "engine/Scheduler.h"
#include "rx/Disposable.h"

namespace engine {

namespace {

class ScheduledCall : public rx::Disposable {
public:
    ScheduledCall(engine::Scheduler& scheduler, std::weak_ptr<bool> alive, std::uint64_t id)
        : _scheduler(scheduler), _alive(std::move(alive)), _id(id) {}

    void Dispose() override {
        // Once the flag has expired, disposing does nothing and the reference stays untouched, so
        // the engine scheduler must live at least as long as the GameTimeScheduler.
        if (!_alive.expired()) _scheduler.Cancel(_id);
    }
    bool IsDisposed() const override { return _alive.expired() || !_scheduler.IsRunning(_id); }

private:
    engine::Scheduler& _scheduler;
    std::weak_ptr<bool> _alive;  // the scheduler may go before the subscription
    std::uint64_t _id;
};

}  // namespace

GameTimeScheduler::GameTimeScheduler(engine::Scheduler& scheduler) : _scheduler(scheduler) {}

GameTimeScheduler::~GameTimeScheduler() = default;

rx::Subscription GameTimeScheduler::Schedule(float seconds, std::function<void()> action) {
    std::uint64_t id = _scheduler.CallLater(seconds, std::move(action), nullptr);
    return rx::Subscription(
        std::allocate_shared<ScheduledCall>(RecyclingAllocator<ScheduledCall>(), _scheduler, _alive, id));
}

}  // namespace engine
