#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "rx/Unit.h"

namespace rx {

// A callable that can take a stream's values: one taking the value, or for Unit
// streams one taking nothing.
template <class F, class T>
concept ValueCallback = std::invocable<F&, const T&> || (std::same_as<T, Unit> && std::invocable<F&>);

// The receiving end of a subscription: what to do with each value and, if
// anything, on completion. Built implicitly from callables, so
// `Subscribe([](int v) {...})` works; a Unit stream also takes `[] {...}`.
template <class T>
class Observer {
public:
    // Ignores everything.
    Observer() = default;

    template <class OnNext>
        requires std::invocable<OnNext&, const T&>
    Observer(OnNext onNext) : _onNext(std::move(onNext)) {}

    template <class OnNext>
        requires(std::same_as<T, Unit> && !std::invocable<OnNext&, const T&> && std::invocable<OnNext&>)
    Observer(OnNext onNext) : _onNext([action = std::move(onNext)](const Unit&) mutable { action(); }) {}

    template <class OnNext, class OnCompleted>
        requires(ValueCallback<OnNext, T> && std::invocable<OnCompleted&>)
    Observer(OnNext onNext, OnCompleted onCompleted)
        : Observer(std::move(onNext)) {
        _onCompleted = std::move(onCompleted);
    }

    void OnNext(const T& value) const {
        if (_onNext) _onNext(value);
    }

    void OnCompleted() const {
        if (_onCompleted) _onCompleted();
    }

private:
    std::function<void(const T&)> _onNext;
    std::function<void()> _onCompleted;
};

}  // namespace rx
