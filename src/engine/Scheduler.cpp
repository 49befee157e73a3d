/*
 * Runs coroutines and delayed calls at set points of the frame. Add files each entry in one owning
 * list and two lookups, by id and by owner; Arm sets when it may run next, and RunFramePhase or
 * RunAfterFixedStep picks it up. Finish ends an entry but leaves it in the list, so loops and
 * pointers stay valid while routines stop one another. Sweep, at the end of RunFramePhase, removes
 * finished entries from all three.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <new>

namespace engine {

namespace {
// Waits are written in float seconds and time adds up in double: a wait that ends
// within this much of a frame ends in that frame.
constexpr double DueTolerance = 1e-5;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& e : _entries)
        if (e->routine) e->routine.destroy();
}

bool Scheduler::OwnerGone(const Entry& entry) const {
    // An entry made without an owner also has an empty weak pointer; the flag tells it from one
    // whose owner has died.
    if (!entry.hasOwner) return false;
    auto anchor = entry.owner.lock();
    return !anchor || !anchor->target;
}

void Scheduler::Arm(Entry& entry, RoutineWait wait, float seconds) {
    entry.wait = wait;
    entry.dueTime = _clock.GameTime() + seconds;
    // A wait begun in a fixed step may end in this frame's routine phase; one
    // begun in or after the frame calls waits at least for the next frame.
    bool beganInFixedStep = _clock.Phase() < FramePhase::Update;
    // In frame 10, a wait begun in a fixed step may end in frame 10, any other in frame 11 at the
    // earliest, even for zero seconds.
    entry.notBeforeFrame = _clock.FrameCount() + (beganInFixedStep ? 0 : 1);
}

void Scheduler::Finish(Entry& entry) {
    // Marked first, so clean-up code in the routine's frame that stops the same id finds it
    // finished and does not destroy it twice.
    entry.finished = true;
    if (entry.routine) {
        entry.routine.destroy();
        entry.routine = {};
    }
    entry.action = nullptr;
}

void Scheduler::Resume(Entry& entry) {
    auto handle = entry.routine;
    handle.promise().wait = RoutineWait::None;
    handle.resume();
    if (entry.finished) return;  // stopped from inside itself
    if (handle.done()) {
        // Copied out because Finish destroys the promise that holds it. The entry is finished
        // before the error travels on, so it is not resumed again.
        auto error = handle.promise().error;
        Finish(entry);
        if (error) std::rethrow_exception(error);
        return;
    }
    Arm(entry, handle.promise().wait, handle.promise().seconds);
}

void Scheduler::EntryEnd::operator()(Entry* entry) const {
    entry->~Entry();
    RecyclingAllocator<Entry>().deallocate(entry, 1);
}

Scheduler::Entry& Scheduler::Add(const Referable* owner) {
    // Built in a block from RecyclingAllocator, so EntryEnd must destroy it and return the block
    // there; a plain delete would not match.
    std::unique_ptr<Entry, EntryEnd> entry(new (RecyclingAllocator<Entry>().allocate(1)) Entry());
    entry->id = _nextId++;
    entry->hasOwner = owner != nullptr;
    if (owner) {
        entry->owner = owner->GetAnchor();
        // The bare address outlives the owner, which lets Sweep find the entry's list after the
        // weak pointer has expired.
        entry->ownerKey = owner->GetAnchor().get();
        _byOwner[entry->ownerKey].push_back(entry.get());
    }
    _byId.emplace(entry->id, entry.get());
    _entries.push_back(std::move(entry));
    return *_entries.back();
}

Scheduler::Entry* Scheduler::Find(std::uint64_t id) const {
    auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

RoutineHandle Scheduler::Start(Routine routine, const Referable* owner) {
    Entry& started = Add(owner);
    started.routine = routine.Release();
    Resume(started);
    // A routine that ends before its first wait yields id 0, which no entry has, as ids start at
    // 1.
    return RoutineHandle(started.finished ? 0 : started.id);
}

std::uint64_t Scheduler::CallLater(float seconds, std::function<void()> action, const Referable* owner) {
    Entry& entry = Add(owner);
    entry.action = std::move(action);
    Arm(entry, RoutineWait::Seconds, seconds);
    return entry.id;
}

void Scheduler::Stop(std::uint64_t id) {
    if (Entry* e = Find(id); e && !e->finished) Finish(*e);
}

void Scheduler::Cancel(std::uint64_t id) { Stop(id); }

template <class Pick>
void Scheduler::FinishAllOf(const Referable* owner, Pick pick) {
    const std::shared_ptr<Anchor>& anchor = owner->GetAnchor();
    auto filed = _byOwner.find(anchor.get());
    if (filed == _byOwner.end()) return;
    // Finishing ends a routine's frame, whose clean-up may start new entries of this owner.
    const std::vector<Entry*> entries = filed->second;
    // The lookup key is a bare address, so the locked owner is compared too, to be sure the entry
    // belongs to this very anchor.
    for (Entry* e : entries)
        if (!e->finished && pick(*e) && e->owner.lock() == anchor) Finish(*e);
}

void Scheduler::StopAllOf(const Referable* owner) {
    FinishAllOf(owner, [](const Entry& e) { return static_cast<bool>(e.routine); });
}

void Scheduler::CancelAllOf(const Referable* owner) {
    FinishAllOf(owner, [](const Entry& e) { return static_cast<bool>(e.action); });
}

bool Scheduler::IsRunning(std::uint64_t id) const {
    const Entry* e = Find(id);
    return e && !e->finished;
}

void Scheduler::RunFramePhase() {
    // Entries added while running wait for a later phase.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *_entries[i];
        if (e.finished) continue;
        if (OwnerGone(e)) {
            Finish(e);
            continue;
        }
        if (e.notBeforeFrame > _clock.FrameCount()) continue;
        // With a due time of 2.5 and game time at 2.499995, the tolerance brings the sum to
        // 2.500005 and the entry runs in this frame.
        bool due = e.wait == RoutineWait::NextFrame ||
                   (e.wait == RoutineWait::Seconds && _clock.GameTime() + DueTolerance >= e.dueTime);
        if (!due) continue;
        if (e.routine) {
            Resume(e);
        } else {
            // Moved out and finished before it runs, so a call that cancels its own id or throws
            // is not run a second time.
            auto action = std::move(e.action);
            Finish(e);
            action();
        }
    }
    Sweep();
}

// Each entry is visited once, so a routine that waits for another fixed step resumes at the next
// call. Finished entries stay until RunFramePhase sweeps them.
void Scheduler::RunAfterFixedStep() {
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *_entries[i];
        if (e.finished || e.wait != RoutineWait::NextFixedStep) continue;
        if (OwnerGone(e)) {
            Finish(e);
            continue;
        }
        Resume(e);
    }
}

void Scheduler::Sweep() {
    std::erase_if(_entries, [this](auto& e) {
        if (!e->finished) return false;
        _byId.erase(e->id);
        if (e->ownerKey) {
            auto filed = _byOwner.find(e->ownerKey);
            std::erase(filed->second, e.get());
            if (filed->second.empty()) _byOwner.erase(filed);
        }
        return true;
    });
}

}  // namespace engine
