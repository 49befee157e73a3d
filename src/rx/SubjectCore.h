#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/Observer.h"
#include "rx/Subscription.h"

namespace rx {

// The shared state behind EventStream and ValueStream: the subscribers in
// subscription order and, for a replaying stream, the current value.
//
// Delivery walks the list by index over the subscribers present when it began,
// so callbacks may subscribe, dispose (anyone) or push again while it runs.
// Disposed entries are only marked then and swept once the outermost delivery
// is over, or, outside deliveries, once they are half of the list. The stream owns the core; subscriptions point back at it weakly, so
// they outlive a destroyed stream harmlessly.
template <class T>
class SubjectCore final : public std::enable_shared_from_this<SubjectCore<T>> {
    // Only Create can make the key, so every core is owned by a shared pointer.
    struct Made {
        explicit Made() = default;
    };

public:
    // With a replay value, each new subscriber first receives the current value.
    // The core and its count share one allocation.
    static std::shared_ptr<SubjectCore> Create(std::optional<T> replayValue) {
        return std::make_shared<SubjectCore>(Made{}, std::move(replayValue));
    }
    static std::shared_ptr<SubjectCore> Create() { return std::make_shared<SubjectCore>(Made{}, std::nullopt); }
    SubjectCore(Made, std::optional<T> replayValue) : _current(std::move(replayValue)) {}

    ~SubjectCore() {
        // Callbacks may hold subscriptions to this very core; release them so
        // nothing keeps the other alive.
        std::vector<std::shared_ptr<Entry>> entries = std::move(_entries);
        for (const std::shared_ptr<Entry>& entry : entries) {
            entry->isDisposed = true;
            entry->ReleaseObserver();
        }
    }

    SubjectCore(const SubjectCore&) = delete;
    SubjectCore& operator=(const SubjectCore&) = delete;

    Subscription Subscribe(Observer<T> observer) {
        if (_isCompleted) {
            observer.OnCompleted();
            return {};
        }
        auto entry = std::make_shared<Entry>(this->weak_from_this(), std::move(observer));
        _entries.push_back(entry);
        if (_current) {
            // A copy, so a push made by the callback cannot change its argument.
            const T replayed = *_current;
            Deliver([&](Entry& added) { added.observer.OnNext(replayed); }, _entries.size() - 1);
        }
        return Subscription(std::move(entry));
    }

    // Holds the core weakly: once the stream is gone, subscribing yields an ended subscription.
    Observable<T> AsObservable() {
        return Observable<T>([weakCore = this->weak_from_this()](Observer<T> observer) {
            std::shared_ptr<SubjectCore> core = weakCore.lock();
            return core ? core->Subscribe(std::move(observer)) : Subscription{};
        });
    }

    void OnNext(const T& value) {
        if (_isCompleted) return;
        if (_current) {
            *_current = value;
            const T delivered = *_current;
            Deliver([&](Entry& entry) { entry.observer.OnNext(delivered); });
        } else {
            Deliver([&](Entry& entry) { entry.observer.OnNext(value); });
        }
    }

    void OnCompleted() {
        if (_isCompleted) return;
        _isCompleted = true;
        _hasDisposedEntries = true;
        Deliver([](Entry& entry) {
            entry.isDisposed = true;
            entry.observer.OnCompleted();
        });
    }

    bool IsCompleted() const { return _isCompleted; }

    // Only for a core created with a replay value.
    const T& Current() const { return *_current; }

private:
    struct Entry final : Disposable {
        Entry(std::weak_ptr<SubjectCore> core, Observer<T> subscriber)
            : owner(std::move(core)), observer(std::move(subscriber)) {}

        void Dispose() override {
            if (isDisposed) return;
            isDisposed = true;
            if (std::shared_ptr<SubjectCore> core = owner.lock()) core->Remove(*this);
        }

        bool IsDisposed() const override { return isDisposed; }

        // Drops the callbacks; their captures are destroyed when this returns,
        // after the caller is done with the list.
        void ReleaseObserver() { Observer<T> released = std::exchange(observer, Observer<T>{}); }

        std::weak_ptr<SubjectCore> owner;
        Observer<T> observer;
        bool isDisposed = false;
    };

    // Calls `call` for each live entry from `first` up to those present now.
    template <class Call>
    void Deliver(Call call, std::size_t first = 0) {
        // A callback may destroy the stream itself; the core lives until we return.
        const std::shared_ptr<SubjectCore> keepAlive = this->shared_from_this();
        const std::size_t count = _entries.size();
        ++_deliveryDepth;
        try {
            for (std::size_t i = first; i < count; ++i) {
                Entry& entry = *_entries[i];
                if (!entry.isDisposed) call(entry);
            }
        } catch (...) {
            EndDelivery();
            throw;
        }
        EndDelivery();
    }

    void EndDelivery() {
        if (--_deliveryDepth == 0 && _hasDisposedEntries) Sweep();
    }

    // The callbacks go at once; the place in the list is swept once half of it is disposed, so
    // leaving costs the same however many subscribers there are.
    void Remove(Entry& entry) {
        _hasDisposedEntries = true;
        if (_deliveryDepth > 0) return;
        if (++_disposedSinceSweep * 2 > _entries.size())
            Sweep();
        else
            entry.ReleaseObserver();
    }

    void Sweep() {
        _hasDisposedEntries = false;
        _disposedSinceSweep = 0;
        auto live = std::stable_partition(_entries.begin(), _entries.end(),
                                          [](const std::shared_ptr<Entry>& entry) { return !entry->isDisposed; });
        std::vector<std::shared_ptr<Entry>> removed(std::make_move_iterator(live),
                                                    std::make_move_iterator(_entries.end()));
        _entries.erase(live, _entries.end());
        for (const std::shared_ptr<Entry>& entry : removed) entry->ReleaseObserver();
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    std::optional<T> _current;
    int _deliveryDepth = 0;
    std::size_t _disposedSinceSweep = 0;
    bool _hasDisposedEntries = false;
    bool _isCompleted = false;
};

}  // namespace rx
