#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "rx/Disposable.h"
#include "rx/Observer.h"
#include "rx/Subscription.h"

namespace rx {

// A source of values one can subscribe to, whatever stands behind it: a stream,
// a timer, or a chain of operators over those. Cheap to copy; each Subscribe
// starts an independent subscription with its own operator state.
template <class T>
class Observable {
public:
    using SubscribeFunction = std::function<Subscription(Observer<T>)>;

    // A source that never emits.
    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

    Subscription Subscribe(Observer<T> observer) const {
        return _subscribe ? _subscribe(std::move(observer)) : Subscription{};
    }

    template <class OnNext, class OnCompleted>
    Subscription Subscribe(OnNext onNext, OnCompleted onCompleted) const {
        return Subscribe(Observer<T>(std::move(onNext), std::move(onCompleted)));
    }

    // Passes on the values for which `predicate` holds.
    template <class Predicate>
    Observable Where(Predicate predicate) const {
        return Observable([source = *this, predicate](Observer<T> observer) {
            return source.Subscribe(Observer<T>(
                [predicate, observer](const T& value) mutable {
                    if (std::invoke(predicate, value)) observer.OnNext(value);
                },
                [observer] { observer.OnCompleted(); }));
        });
    }

    // Passes on `selector(value)` for each value.
    template <class Selector, class U = std::decay_t<std::invoke_result_t<Selector&, const T&>>>
    Observable<U> Select(Selector selector) const {
        return Observable<U>([source = *this, selector](Observer<U> observer) {
            return source.Subscribe(Observer<T>(
                [selector, observer](const T& value) mutable { observer.OnNext(std::invoke(selector, value)); },
                [observer] { observer.OnCompleted(); }));
        });
    }

    // Windows of `count` consecutive values, a new window starting every `skip`
    // values: Buffer(2, 1) turns 1, 2, 3 into [1, 2], [2, 3]. Only full windows
    // are passed on.
    Observable<std::vector<T>> Buffer(std::size_t count, std::size_t skip) const {
        if (count == 0 || skip == 0) throw std::invalid_argument("rx::Buffer needs a count and a skip above zero");
        return Observable<std::vector<T>>([source = *this, count, skip](Observer<std::vector<T>> observer) {
            return source.Subscribe(Observer<T>(
                [observer, count, skip, window = std::vector<T>(), toDrop = std::size_t{0}](const T& value) mutable {
                    if (toDrop > 0) {
                        --toDrop;
                        return;
                    }
                    window.push_back(value);
                    if (window.size() < count) return;
                    // Advance before passing the window on, so a re-entrant push sees the next state.
                    std::vector<T> full = window;
                    if (skip >= count) {
                        window.clear();
                        toDrop = skip - count;
                    } else {
                        window.erase(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(skip));
                    }
                    observer.OnNext(full);
                },
                [observer] { observer.OnCompleted(); }));
        });
    }

    // Passes on the first value, then completes and lets go of the source.
    Observable First() const {
        return Observable([source = *this](Observer<T> observer) {
            auto link = std::make_shared<FirstLink>();
            link->upstream = source.Subscribe(Observer<T>(
                [link, observer](const T& value) {
                    if (link->isDisposed) return;
                    link->Dispose();
                    observer.OnNext(value);
                    observer.OnCompleted();
                },
                [link, observer] {
                    if (link->isDisposed) return;
                    link->Dispose();
                    observer.OnCompleted();
                }));
            // A replaying source may have delivered during Subscribe, before the
            // upstream handle existed to be disposed.
            if (link->isDisposed) link->upstream.Dispose();
            return Subscription(link);
        });
    }

    // Drops values equal to the one passed on just before.
    Observable DistinctUntilChanged() const {
        return Observable([source = *this](Observer<T> observer) {
            return source.Subscribe(Observer<T>(
                [observer, last = std::optional<T>()](const T& value) mutable {
                    if (last && *last == value) return;
                    last = value;
                    observer.OnNext(value);
                },
                [observer] { observer.OnCompleted(); }));
        });
    }

    // Drops the first `count` values.
    Observable Skip(std::size_t count) const {
        return Observable([source = *this, count](Observer<T> observer) {
            return source.Subscribe(Observer<T>(
                [observer, remaining = count](const T& value) mutable {
                    if (remaining > 0) {
                        --remaining;
                        return;
                    }
                    observer.OnNext(value);
                },
                [observer] { observer.OnCompleted(); }));
        });
    }

private:
    // What a First subscription holds: the link to the source, cut after one value.
    struct FirstLink final : Disposable {
        void Dispose() override {
            isDisposed = true;
            upstream.Dispose();
        }
        bool IsDisposed() const override { return isDisposed; }

        Subscription upstream;
        bool isDisposed = false;
    };

    SubscribeFunction _subscribe;
};

}  // namespace rx
