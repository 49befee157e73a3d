#include "rx/Timer.h"

#include <memory>
#include <stdexcept>

#include "rx/Disposable.h"
#include "rx/Scheduler.h"

namespace rx {

namespace {

// Lets a subscriber that disposes on the timer's value skip the completion too.
struct TimerLink final : Disposable {
    void Dispose() override {
        isDisposed = true;
        scheduled.Dispose();
    }
    bool IsDisposed() const override { return isDisposed || scheduled.IsDisposed(); }

    Subscription scheduled;
    bool isDisposed = false;
};

}  // namespace

Observable<Unit> Timer(float seconds) {
    return Observable<Unit>([seconds](Observer<Unit> observer) {
        Scheduler* scheduler = CurrentScheduler();
        if (!scheduler) throw std::logic_error("rx::Timer subscribed with no scheduler installed (see rx::SetScheduler)");
        auto link = std::make_shared<TimerLink>();
        // The action owns the link; the scheduler lets go of the action once it
        // has run or been disposed, which ends that loop.
        link->scheduled = scheduler->Schedule(seconds, [link, observer] {
            observer.OnNext(Unit{});
            if (!link->isDisposed) observer.OnCompleted();
        });
        return Subscription(link);
    });
}

}  // namespace rx
