/*
 * Keeps scheduled actions in a list and runs the due ones inside Advance, on the caller's thread
 * and without real waiting. The constructor makes this the current scheduler and the destructor
 * puts the former one back, so nested instances must end in reverse order.
 */
#include "ManualScheduler.h"

#include <algorithm>
#include <utility>

#include "rx/Disposable.h"

struct ManualScheduler::Task final : rx::Disposable {
    Task(float at, std::function<void()> run) : due(at), action(std::move(run)) {}

    void Dispose() override {
        isDisposed = true;
        // Dropping the action also releases what it captured.
        action = nullptr;
    }
    bool IsDisposed() const override { return isDisposed; }

    float due;
    std::function<void()> action;
    bool isDisposed = false;
};

ManualScheduler::ManualScheduler() : _previous(rx::CurrentScheduler()) { rx::SetScheduler(this); }

ManualScheduler::~ManualScheduler() { rx::SetScheduler(_previous); }

rx::Subscription ManualScheduler::Schedule(float seconds, std::function<void()> action) {
    auto task = std::make_shared<Task>(_now + seconds, std::move(action));
    _tasks.push_back(task);
    return rx::Subscription(std::move(task));
}

void ManualScheduler::Advance(float seconds) {
    _now += seconds;
    for (;;) {
        std::shared_ptr<Task> next;
        for (const std::shared_ptr<Task>& task : _tasks) {
            // The strict comparison keeps equal due times in the order they were scheduled. The
            // scan restarts after each action, since an action may add or dispose tasks.
            if (!task->isDisposed && task->due <= _now && (!next || task->due < next->due)) next = task;
        }
        if (!next) break;
        // Taken out first: the action may dispose its own subscription.
        std::function<void()> action = std::exchange(next->action, nullptr);
        next->isDisposed = true;
        action();
    }
    std::erase_if(_tasks, [](const std::shared_ptr<Task>& task) { return task->isDisposed; });
}
