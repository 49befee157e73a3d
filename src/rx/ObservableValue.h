#pragma once

#include <utility>

#include "rx/Observable.h"
#include "rx/ValueStream.h"

namespace rx {

// A value that tells its subscribers when it changes. Each new subscriber gets
// the current value at once. Set notifies only a different value;
// SetAndForceNotify notifies even an equal one, for writes every subscriber must see.
template <class T>
class ObservableValue {
public:
    explicit ObservableValue(T initial = T{}) : _stream(std::move(initial)) {}
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    const T& Value() const { return _stream.Value(); }

    void Set(const T& value) {
        if (!(_stream.Value() == value)) _stream.OnNext(value);
    }
    void SetAndForceNotify(const T& value) { _stream.OnNext(value); }

    Subscription Subscribe(Observer<T> observer) { return _stream.Subscribe(std::move(observer)); }
    template <class OnNext, class OnCompleted>
    Subscription Subscribe(OnNext onNext, OnCompleted onCompleted) {
        return _stream.Subscribe(std::move(onNext), std::move(onCompleted));
    }

    Observable<T> AsObservable() const { return _stream.AsObservable(); }

private:
    ValueStream<T> _stream;
};

}  // namespace rx
