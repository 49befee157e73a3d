#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Referable.h"
#include "engine/Routine.h"

namespace engine {

// Runs routines and delayed calls in game time. Each entry may name an owner;
// an entry whose owner is gone is dropped without running.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : _clock(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine up to its first wait, then keeps it until it ends.
    RoutineHandle Start(Routine routine, const Referable* owner);
    void Stop(std::uint64_t id);
    void StopAllOf(const Referable* owner);
    bool IsRunning(std::uint64_t id) const;

    std::uint64_t CallLater(float seconds, std::function<void()> action, const Referable* owner);
    void Cancel(std::uint64_t id);
    void CancelAllOf(const Referable* owner);

    // The routine phase: resumes due routines and runs due calls, in the order they were made.
    void RunFramePhase();
    void RunAfterFixedStep();

private:
    struct Entry {
        std::uint64_t id;
        std::weak_ptr<Anchor> owner;
        bool hasOwner;
        Routine::Handle routine;        // empty for a delayed call
        std::function<void()> action;  // empty for a routine
        RoutineWait wait;
        double dueTime;
        std::int64_t notBeforeFrame;
        bool finished = false;
    };

    void Arm(Entry& entry, RoutineWait wait, float seconds);
    void Resume(Entry& entry);
    bool OwnerGone(const Entry& entry) const;
    void Finish(Entry& entry);
    void Sweep();

    const Clock& _clock;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _nextId = 1;
};

}  // namespace engine
