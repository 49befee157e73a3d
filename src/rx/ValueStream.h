#pragma once

#include <memory>
#include <utility>

#include "rx/Observable.h"
#include "rx/SubjectCore.h"

namespace rx {

// An event stream with a current value: each new subscriber receives the
// current value at once, inside Subscribe, then every later push. A subscriber
// added during a delivery therefore gets the value being delivered as its
// replay. Every push notifies, equal or not. After completion the value stays
// readable, nothing more is forwarded and new subscribers are completed at once
// without a replay.
template <class T>
class ValueStream {
public:
    explicit ValueStream(T initial = T{}) : _core(SubjectCore<T>::Create(std::move(initial))) {}
    ValueStream(const ValueStream&) = delete;
    ValueStream& operator=(const ValueStream&) = delete;

    const T& Value() const { return _core->Current(); }

    void OnNext(const T& value) { _core->OnNext(value); }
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
