#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "rx/Observable.h"
#include "rx/SubjectCore.h"
#include "rx/Unit.h"

namespace rx {

// What event streams and value streams share: pushing, completing and
// subscribing, all through one shared core that subscriptions hold weakly.
template <class T>
class Subject {
public:
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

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

protected:
    // A current value makes the subject replay it to each new subscriber.
    explicit Subject(std::optional<T> current) : _core(SubjectCore<T>::Create(std::move(current))) {}
    // Without a replay value.
    Subject() : _core(SubjectCore<T>::Create()) {}
    ~Subject() = default;

    const std::shared_ptr<SubjectCore<T>>& Core() const { return _core; }

private:
    std::shared_ptr<SubjectCore<T>> _core;
};

}  // namespace rx
