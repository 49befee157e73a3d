#pragma once

#include <concepts>
#include <memory>
#include <optional>

#include "rx/Observable.h"
#include "rx/SubjectCore.h"
#include "rx/Unit.h"

namespace rx {

// Forwards each pushed value to the current subscribers, in subscription order.
// No replay: a subscriber only sees values pushed after it subscribed, so one
// added during a delivery misses the value being delivered. Once completed, it
// forwards nothing more and completes new subscribers at once.
template <class T>
class EventStream {
public:
    EventStream() : _core(SubjectCore<T>::Create(std::nullopt)) {}
    EventStream(const EventStream&) = delete;
    EventStream& operator=(const EventStream&) = delete;

    void OnNext(const T& value) { _core->OnNext(value); }
    void OnNext()
        requires std::same_as<T, Unit>
    {
        _core->OnNext(Unit{});
    }
    void OnCompleted() { _core->OnCompleted(); }
    bool IsCompleted() const { return _core->IsCompleted(); }

    Subscription Subscribe(Observer<T> observer) { return _core->Subscribe(std::move(observer)); }
    template <class OnNext, class OnCompleted>
    Subscription Subscribe(OnNext onNext, OnCompleted onCompleted) {
        return Subscribe(Observer<T>(std::move(onNext), std::move(onCompleted)));
    }

    // Subscribing through it after the stream is gone yields an ended subscription.
    Observable<T> AsObservable() const { return _core->AsObservable(); }

private:
    std::shared_ptr<SubjectCore<T>> _core;
};

}  // namespace rx
