#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/RecyclingAllocator.h"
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
        const Anchor* ownerKey = nullptr;  // where it is filed in _byOwner
        bool hasOwner;
        Routine::Handle routine;        // empty for a delayed call
        std::function<void()> action;  // empty for a routine
        RoutineWait wait;
        double dueTime;
        std::int64_t notBeforeFrame;
        bool finished = false;
    };
    // Ends an entry and keeps its block for the next, through RecyclingAllocator.
    struct EntryEnd {
        void operator()(Entry* entry) const;
    };

    Entry& Add(const Referable* owner);
    Entry* Find(std::uint64_t id) const;
    void Arm(Entry& entry, RoutineWait wait, float seconds);
    void Resume(Entry& entry);
    bool OwnerGone(const Entry& entry) const;
    void Finish(Entry& entry);
    template <class Pick>
    void FinishAllOf(const Referable* owner, Pick pick);
    void Sweep();

    const Clock& _clock;
    std::vector<std::unique_ptr<Entry, EntryEnd>> _entries;  // in the order they were made
    // The same entries by id and by owner (in the order they were made), so that stopping
    // what one owner runs does not look at everyone's.
    std::unordered_map<std::uint64_t, Entry*, std::hash<std::uint64_t>, std::equal_to<std::uint64_t>,
                       RecyclingAllocator<std::pair<const std::uint64_t, Entry*>>>
        _byId;
    std::unordered_map<const Anchor*, std::vector<Entry*>> _byOwner;
    std::uint64_t _nextId = 1;
};

}  // namespace engine
